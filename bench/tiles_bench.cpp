/*
 * Measures a frame that draws two scrolling tile layers, one mesh draw per visible tile, and
 * reports the draws and draw calls of the last frame. A layer makes its textures and random map
 * once; for each frame it submits the cells under a window given in pixels, and the camera is set
 * over that same window before the engine renders. Map rows run towards negative z, and kPixel
 * turns pixels into world units.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/pixels.h"

namespace tamrel {
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;
constexpr float kPixel = 0.02f;

/// A square map of tiles in the ground plane. Each tile is one immediate draw with its texture in a property block.
class TileLayer {
public:
    // The cells hold pointers into `blocks`, so that vector must keep its size once they are
    // filled, and a copied layer would still point into the original. Chance() lies in [0, 1), so
    // a share of 1 fills every cell, while a smaller one leaves nulls and makes the tiles round.
    TileLayer(int width, int height, int side, float share, int textureCount, Material& material)
        : width(width), height(height), side(side), material(material), blocks(textureCount) {
        const float w = float(width), h = float(height);
        quad.SetQuads(std::array{Vertex{{0, 0, -h}, {}, {0, 0}}, Vertex{{0, 0, 0}, {}, {0, 1}},
                                 Vertex{{w, 0, 0}, {}, {1, 1}}, Vertex{{w, 0, -h}, {}, {1, 0}}});
        for (int i = 0; i < textureCount; ++i) blocks[i].SetTexture("_MainTex", &MakeTile(i, share < 1));
        for (int i = 0; i < side * side; ++i)
            cells.push_back(Chance() < share ? &blocks[random() % textureCount] : nullptr);
    }

    void Draw(int left, int top) {
        Graphics& graphics = Service<Graphics>();
        // Both bounds are inclusive. With top = 2 and tiles 64 high, rows 0 to 721 / 64 = 11 are
        // drawn. The index is not checked, so the window must stay on the map: the furthest
        // scroll, left = 1077, needs column 2356 / 48 = 49 of the detail layer's 256.
        for (int row = top / height; row <= (top + kScreenHeight - 1) / height; ++row)
            for (int column = left / width; column <= (left + kScreenWidth - 1) / width; ++column)
                if (const PropertyBlock* block = cells[row * side + column])
                    graphics.DrawMesh(quad,
                                      Compose(Vector3(column * width, 0, -row * height) * kPixel, {}, Vector3(kPixel)),
                                      material, 0, block);
    }

private:
    float Chance() { return std::uniform_real_distribution<float>()(random); }

    Texture& MakeTile(int number, bool round) {
        // Tile 3 gets fract(1.11, 1.83, 2.49) = (0.11, 0.83, 0.49); tile 0 is black.
        const Vector3 hue = fract(Vector3(0.37f, 0.61f, 0.83f) * float(number));
        Picture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vector2 place = (Vector2(x, y) + 0.5f) / Vector2(width, height) * 2.0f - 1.0f;
                const Vector3 color = hue * (0.6f + 0.4f * Chance());
                // A round tile's alpha is 1 or more up to dot = 2/3, falls to 0 on the ellipse
                // that touches the edges, and is negative in the corners.
                picture.At(x, y) = ToColor32({color.x, color.y, color.z, round ? 3 * (1 - dot(place, place)) : 1});
            }
        }
        Texture& texture = Create<Texture>(picture);
        texture.filter = Filter::Point;
        return texture;
    }

    int width, height, side;
    Material& material;
    Mesh& quad = Create<Mesh>();
    std::mt19937 random{1};
    std::vector<PropertyBlock> blocks;
    std::vector<const PropertyBlock*> cells;
};

/// A scrolling ground of 96x64 tiles, with 48x32 tiles blended over 30% of it. The argument is the number of textures
/// in each layer. A frame is timed until its last pixel is there.
void ScrollingTiles(benchmark::State& state) {
    Engine engine;
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    // Half the screen's height in world units: 360 * 0.02 = 7.2. A texture pixel then covers one
    // pixel of a screen 720 high.
    camera.orthographicSize = kScreenHeight / 2 * kPixel;
    camera.GetTransform().SetEulerAngles({90, 0, 0});

    const int textureCount = int(state.range(0));
    TileLayer ground(96, 64, 128, 1, textureCount, Create<Material>(Shader::Find("Tamrel/Diffuse")));
    TileLayer detail(48, 32, 256, 0.3f, textureCount, Create<Material>(Shader::Find("Tamrel/TransparentInstancing")));

    int tick = 0;
    const auto frame = [&] {
        tick = (tick + 1) % 360;
        const int left = tick * 3, top = tick * 2;
        camera.GetTransform().SetPosition(Vector3(left + kScreenWidth / 2, 500, -top - kScreenHeight / 2) * kPixel);
        ground.Draw(left, top);
        detail.Draw(left, top);
        engine.RunFrame(1.0 / 60);
    };
    // Ten untimed frames take the one-time work of the first draws out of the result.
    for (int i = 0; i < 10; ++i) frame();
    for ([[maybe_unused]] auto iteration : state) frame();

    const FrameStats& stats = Service<Graphics>().LastFrame();
    state.counters["draws"] = stats.draws;
    state.counters["calls"] = stats.drawCalls;
    KeepPicture(ScreenPixels(), "tiles");
}

BENCHMARK(ScrollingTiles)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tamrel
