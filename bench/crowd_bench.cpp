/*
 * Times whole frames of a crowded, scrolling world at 1280x720, with the art and the map generated
 * at start-up. Crowd writes tile packs, figure models and a map file to a temporary folder, loads
 * them as a game would, and then adds figures and perhaps names. Each RunFrame moves the camera
 * and the figures, advances the manual clock and runs the engine for one step. All randomness
 * comes from one generator with a fixed seed.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/clock.h"
#include "base/compression.h"
#include "base/file.h"
#include "core/config/config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/game_root.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/runtime/runtime.h"
#include "support/pixels.h"
#include "support/sprite_files.h"
#include "support/temp_folder.h"
#include "widgets/hud/bill_board.h"
#include "world/sprites/animation2d_control.h"
#include "world/tiles/fu_gu_map.h"

namespace tamrel {
namespace {

constexpr int kTilePictures = 64, kModels = 20, kFrames = 8, kFigureSide = 96;
constexpr double kFrameSeconds = 1.0 / 60;
// The places that a figure's corner may take: 1280 - 96 = 1184 across and 720 - 96 = 624 down.
const Vector2 kRoom = Vector2(1280, 720) - Vector2(kFigureSide);

/// A scrolling map of ground tiles with small tiles on 30% of its cells, and figures that drift across the screen,
/// perhaps each with an outlined name of eight letters, 12 pixels high.
class Crowd {
public:
    Crowd(int side, int figureCount, bool named) {
        Config::persistentDataPath = folder / "data";
        EngineMainThreadDispatcher::Create();
        // The art and the map must be on disk before LoadMap and the figures ask for them.
        WriteArt();
        WriteMap(side);
        camera.orthographic = true;
        camera.orthographicSize = 7.2f;
        // The camera is turned to look along the y axis, so the world lies in the x-z plane and
        // pixel positions go into x and z.
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        GameRoot::maiPlayer = camera.GetTransform();
        FuGuMap::Instance().LoadMap(1);
        for (int i = 0; i < figureCount; ++i) AddFigure(i);
        for (int i = 0; named && i < figureCount; ++i) AddName(i);
    }

    void RunFrame() {
        // To and fro, so that the tiles keep streaming.
        const int travel = std::abs(tick++ % 600 - 300);
        // Over 600 frames, travel falls from 300 to 0 and climbs back, so the centre goes from
        // (900, -600) to the origin and returns, 3 pixels across and 2 down per frame.
        const Vector2 centre(travel * 3, -travel * 2);
        camera.GetTransform().SetPosition(Vector3(centre.x, 500, centre.y) * kPixelSize);
        // Figures are placed relative to the centre, so they stay on the screen however far the
        // map has scrolled.
        for (Figure& figure : figures) figure.Move(centre);
        clock.Advance(kFrameSeconds);
        runtime.engine.RunFrame(kFrameSeconds);
    }

private:
    struct Figure {
        void Move(Vector2 centre) {
            // A figure may overstep the edge by one step before it turns. From 1183 with a
            // velocity of 2 it reaches 1185, beyond 1184; the velocity becomes -2 and the next
            // frame puts it back at 1183.
            place += velocity;
            for (const int axis : {0, 1})
                if (place[axis] < 0 || place[axis] > kRoom[axis]) velocity[axis] = -velocity[axis];
            // Flooring the place keeps figures on whole pixels, since the centre and half the room
            // (592, 312) are whole too.
            const Vector2 pixel = centre + glm::floor(place) - kRoom / 2.0f;
            body->GetTransform().SetPosition(Vector3(pixel.x, 0, pixel.y) * kPixelSize);
            // Figures with a smaller y get a higher order. Within the room, the order runs from
            // 1000 at y = 0 down to 376 at y = 624.
            body->SetSortingOrder(1000 - int(place.y));
        }

        Ref<SpriteAnimController> body;
        Vector2 place, velocity;
    };

    float Chance() { return std::uniform_real_distribution<float>()(random); }

    /// `alpha` takes a place from -1 to 1 across the picture.
    Picture Speckled(int width, int height, int number, FunctionRef<float(Vector2)> alpha) {
        // The fractions spread consecutive numbers over unlike colours: 1 gives (0.37, 0.61, 0.83)
        // and 2 gives (0.74, 0.22, 0.66).
        const Vector3 hue = glm::fract(Vector3(0.37f, 0.61f, 0.83f) * float(number));
        Picture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vector3 color = hue * (0.6f + 0.4f * Chance());
                // Half a pixel is added to sample at pixel centres: in a picture 96 wide, the
                // first column lies at about -0.99 and the last at 0.99.
                picture.At(x, y) = ToColor32(
                    {color.x, color.y, color.z, alpha((Vector2(x, y) + 0.5f) / Vector2(width, height) * 2.0f - 1.0f)});
            }
        }
        return picture;
    }

    void WriteArt() {
        std::map<int, TestFrame> ground, smallTiles;
        for (int i = 0; i < kTilePictures; ++i) {
            ground[i] = {Speckled(96, 64, i, [](Vector2) { return 1.0f; })};
            // The alpha is at least 1 up to a radius of about 0.82, fades to 0 at radius 1 and is
            // negative in the corners, which gives an ellipse with a soft edge.
            smallTiles[i] = {Speckled(48, 32, i, [](Vector2 p) { return 3 * (1 - glm::dot(p, p)); })};
        }
        WriteLocalPack(Config::PlatformFolder(), "Tiles0", ground);
        WriteLocalPack(Config::PlatformFolder(), "SmTiles0", smallTiles);

        for (int model = 0; model < kModels; ++model) {
            std::vector<TestFrame> frames;
            for (int frame = 0; frame < kFrames; ++frame) {
                // 0.785 is about an eighth of a full turn, so the eight frames make one whole sway
                // and the animation loops without a jump. The factor of 20 makes a much harder
                // edge than that of the small tiles.
                const auto swayingEllipse = [&](Vector2 p) {
                    p = Vector2(p.x + 0.2f * p.y * std::sin(frame * 0.785f), p.y) / Vector2(0.56f, 0.96f);
                    return 20 * (1 - glm::dot(p, p));
                };
                frames.push_back(
                    {Speckled(kFigureSide, kFigureSide, model * kFrames + frame, swayingEllipse), {-23, -35.5f}});
            }
            WriteFrameModel(Config::PlatformFolder(), fmt::format("role/{}", model), {{"walk", frames}});
        }
    }

    void WriteMap(int side) {
        // One factor is widened before multiplying, so the product is computed as size_t and not
        // as int.
        std::vector<TileRecord> records(size_t(side) * side);
        for (TileRecord& record : records) {
            record.ground.picture = random() % kTilePictures;
            if (Chance() < 0.3f) record.smallTile.picture = random() % kTilePictures;
        }
        WriteFile(Config::PlatformFolder() + "/Byte/mapInfo/1.bytes", TileMap::Write({side, side}, records));
        // The grid gets one zero byte for each cell of the map.
        MapGrid::Instance().RestMapGrid(side * kCellWidth, 1, Bytes(records.size(), '\0'));
    }

    void AddFigure(int number) {
        SceneObject& object = SceneObject::New("figure");
        auto& control = object.AddComponent<Animation2dControl>();
        control.mainSprite = control.CreateSpriteAnim(1, false, &object);
        control.mainSprite->SetMesh(fmt::format("role/{}", number % kModels), "");
        control.animTime = 3.5 * kFrameSeconds;
        control.ChangeAnimation("walk", 0, true);
        // Random starting frames keep the figures from all walking in step.
        control.curAnimIndex = random() % kFrames;
        figures.push_back(
            {control.mainSprite, Vector2(Chance(), Chance()) * kRoom, Vector2(Chance(), Chance()) * 4.0f - 2.0f});
    }

    void AddName(int number) {
        SceneObject& object = figures[number].body->Owner();
        MyTextMesh& name = object.AddComponent<BillBoard>().AddText("name", &object.GetTransform(),
                                                                    {0, 0, 54 * kPixelSize}, Vector3(12 * kPixelSize));
        name.GetTransform().SetEulerAngles({90, 0, 0});
        name.quality = 12;
        name.outlineWidth = 20.0f / 12;
        // Padding to four digits keeps names at eight letters: figure 7 is Name0007.
        name.Show(fmt::format("Name{:04}", number));
    }

    ManualClock clock;
    TempFolder folder;
    Runtime runtime{{.dataFolder = folder / "data"}};
    // Creating a scene object needs the engine, so this initializer must come after the runtime's.
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    std::mt19937 random{1};
    std::vector<Figure> figures;
    int tick = 0;
};

/// The arguments are the map's side in cells, the number of figures, and whether they have names.
/// A frame is timed until its last pixel is there.
void CrowdFrame(benchmark::State& state) {
    Crowd crowd(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    while (Service<Graphics>().LastFrame().draws < 300 + state.range(1)) crowd.RunFrame();
    // The loop above ran until the draws showed that the tiles and figures had arrived, which for
    // 300 figures means 600 draws. Two more seconds of game time then pass untimed.
    for (int i = 0; i < 120; ++i) crowd.RunFrame();
    for ([[maybe_unused]] auto frame : state) crowd.RunFrame();
    state.counters["draws"] = Service<Graphics>().LastFrame().draws;
    state.counters["calls"] = Service<Graphics>().LastFrame().drawCalls;
    KeepPicture(ScreenPixels(), "crowd");
}
// The 600 iterations are exactly one round trip of the camera, so every run covers the same
// stretch of map.
BENCHMARK(CrowdFrame)
    ->Args({100, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({128, 300, 0})
    ->Args({128, 300, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tamrel
