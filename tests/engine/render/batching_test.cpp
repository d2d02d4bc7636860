/*
 * Draws many small tiles and checks that joining them into fewer draw calls changes no pixel.
 * Textures are created, rewritten and replaced between frames to show that none is mistaken for
 * another. The last test counts allocations and uploaded bytes over repeated frames.
 */
#include <random>

#include "allocations.h"
#include "engine/render/command_buffer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "stage.h"

namespace tamrel {
namespace {

using Batches = Stage;

// The first two channels hold the low 16 bits of the number, so numbers up to 65535 give distinct
// colours.
Color32 ColorNumber(int number) {
    return {uint8_t(number), uint8_t(number >> 8), uint8_t(number * 37)};
}

TEST_F(Batches, JoinTilesWithATextureEachWithoutMixingTheirEdges) {
    for (int i = 0; i < 64; ++i) {
        Material& own = Paint(kWhite);
        own.SetTexture("_MainTex", &Create<Texture>(Picture(1 + i % 3, 2, ColorNumber(i))));
        Show(own, {float(i % 8 * 8), float(i / 8 * 8), 8, 8});
    }
    // Lies outside the 64 units that the tiles cover and is not among the 64 draws counted below.
    Show(Paint(kRed), {100, 0, 8, 8});
    const Picture picture = DrawFrame();
    // Exactly 8 * 8 pixels of each colour means that no tile took in a neighbour's texels.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(CountPixels(picture, ColorNumber(i)), 64) << i;
    EXPECT_EQ(graphics.LastFrame().draws, 64);
    EXPECT_EQ(graphics.LastFrame().drawCalls, 1);
}

TEST_F(Batches, KeepTexturesApartWhileTheyComeChangeAndGo) {
    std::vector<MeshRenderer*> tiles;
    std::vector<Owned<Texture>> textures(256);
    Material& material = Paint(kWhite);
    for (int i = 0; i < 256; ++i) tiles.push_back(&Show(material, {float(i % 16 * 4), float(i / 16 * 4), 4, 4}));

    std::mt19937 random(1);
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 256; ++i) {
            // From the second round on, about half the textures stay, a quarter are rewritten in
            // place and a quarter replaced. The fixed seed makes every run repeat the same
            // choices.
            if (textures[i] && random() % 2 == 0) continue;
            const Picture picture(int(random() % 256) + 1, int(random() % 256) + 1, ColorNumber(round * 256 + i));
            if (textures[i] && random() % 2 == 0) {
                textures[i]->Reset(picture.width, picture.height);
                textures[i]->Write({0, 0, picture.width, picture.height}, picture.View());
            } else {
                textures[i] = Create<Texture>(picture);
            }
            tiles[i]->properties.SetTexture("_MainTex", textures[i]);
        }
        const Picture picture = DrawFrame();
        for (int i = 0; i < 256; ++i)
            for (const int inset : {0, 3})
                ASSERT_EQ(picture.At(i % 16 * 4 + inset, i / 16 * 4 + inset), textures[i]->GetPixel(0, 0))
                    << round << " " << i;
    }
}

TEST_F(Batches, LeaveAShaderItsOwnSpaceWhenItSaysSo) {
    MeshRenderer& renderer = Show(Compile(R"(@shader Test/Swollen
@batching none
@vertex
void main() { gl_Position = clipFromWorld * worldFromModel * vec4(inPosition * 2.0, 1.0); }
@fragment
void main() { outColor = vec4(1.0); })"),
                                  {0, 0, 4, 4});
    renderer.GetTransform().SetPosition({10, 20, 0});
    // Doubling in the object's own space gives 8x8 at (10, 20). Had the vertices been moved to
    // world space first, the position would have doubled too, to (20, 40).
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kWhite), (PixelRect{10, 20, 8, 8}));
}

TEST_F(Batches, OfASteadyFrameAllocateAndUploadNothing) {
    auto& sprite = SceneObject::New("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = Create<Sprite>(FourColors());
    Mesh &tile = Quad({0, 0, 8, 8}), &large = Create<Mesh>();
    large.SetQuads(std::vector<Vertex>(4000, {{5, 5, 0}}));
    Material& material = Paint(kRed);
    PropertyBlock block;
    block.SetFloat("_Fade", 1);
    camera.target = Create<RenderTarget>(TargetSpec{kSide, kSide});
    camera.afterRender.Add([&] { graphics.Blit(camera.target, nullptr); });
    const auto commands = std::make_shared<CommandBuffer>();
    commands->BorrowTarget(1, {8, 8});
    commands->Blit(camera.target, 1);
    camera.AddCommands(CameraStage::AfterOpaque, commands);

    const auto frame = [&] {
        // The camera moves on each frame, so a changed view alone must not cause uploads.
        camera.GetTransform().SetPosition(camera.GetTransform().Position() - Vector3(0.1f, 0, 0));
        for (float z = 0; z < 100; ++z) graphics.DrawMesh(tile, Compose({9, 9, z}, {}, {1, 1, 1}), material, 0, &block);
        graphics.DrawMesh(large, Matrix4(), material);
        engine.RunFrame(0.01);
    };
    // The first frame must allocate, which also proves that the counter works. The second lets
    // buffers settle before the third is held to zero.
    EXPECT_GT(CountAllocations(frame), 0);
    frame();
    EXPECT_EQ(CountAllocations(frame), 0);
    // 100 tiles, the large mesh, the sprite and the two blits.
    EXPECT_EQ(graphics.LastFrame().draws, 104);
    EXPECT_EQ(graphics.LastFrame().uploadedBytes, 0);

    sprite.color = ToColor(kBlue);
    frame();
    // Recolouring the sprite uploads its four vertices again and nothing else.
    EXPECT_EQ(graphics.LastFrame().uploadedBytes, 4 * sizeof(Vertex));
}

}  // namespace
}  // namespace tamrel
