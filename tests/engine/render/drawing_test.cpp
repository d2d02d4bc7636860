/*
 * Checks in which order things are drawn and how depth, blending, culling, stencils and immediate
 * draws shape the picture. Most tests put overlapping quads on the stage and look at the middle
 * pixel to see which one won. The last test builds its own engine, because the stage would already
 * add a camera.
 */
#include "stage.h"

namespace tamrel {
namespace {

using Drawing = Stage;

TEST_F(Drawing, GoesByLayerThenOrderThenQueueThenDistance) {
    MeshRenderer& red = Show(Paint(kRed));
    MeshRenderer& green = Show(Paint(kGreen));
    EXPECT_EQ(Middle(), kGreen);
    // Each change leaves the earlier ones in place, so every new key has to overrule those before
    // it. Until here the two were equal, and the one created later came out on top.
    green.GetTransform().SetPosition({0, 0, 1});
    EXPECT_EQ(Middle(), kRed);
    green.SharedMaterial()->SetQueue(3001);
    EXPECT_EQ(Middle(), kGreen);
    red.sorting.order = 1;
    EXPECT_EQ(Middle(), kRed);
    green.sorting.layer = SortingLayer("test");
    EXPECT_EQ(Middle(), kGreen);
    green.SetEnabled(false);
    EXPECT_EQ(Middle(), kRed);
}

TEST_F(Drawing, KeepsTheOrderOfThingsInOnePlaneWhileTheCameraMoves) {
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    for (const auto& [color, rect] : {std::pair(kRed, Rect{-90, -30, 120, 120}), {kGreen, Rect{-30, -90, 120, 120}}})
        Show(Paint(color), rect).GetTransform().SetEulerAngles({90, 0, 0});
    // Both quads lie in the plane y = 0 with centres on opposite sides of the camera's path. Their
    // depth is equal, so rounding while the camera moves must not swap them.
    for (float step = -5; step < 5; ++step) {
        camera.GetTransform().SetPosition({step * 0.37f, 10, step * 1.91f});
        EXPECT_EQ(Middle(), kGreen) << step;
    }
}

TEST_F(Drawing, HidesWhatIsBehindSomethingOpaqueInThisFrameOnly) {
    MeshRenderer& wall = Show(Paint(kRed, "Tamrel/Unlit"), {0, 0, 32, 64}, 1);
    // Order 5 has the sprite drawn late, but the depth left by the wall still hides its left half.
    Show(Paint(kGreen), {0, 0, 64, 64}, 2).sorting.order = 5;
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kGreen), (PixelRect{32, 0, 32, 64}));
    wall.GetTransform().SetPosition({0, 0, 3});
    // The wall is now behind. Depth kept from the last frame would still cut off the left half.
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 64 * 64);
}

TEST_F(Drawing, BlendsAsEachShaderSays) {
    Show(Paint(kRed, "Tamrel/Unlit"));
    Show(Paint({0, 0, 255, 64}), {0, 0, 32, 64});
    Show(Paint({0, 255, 0, 128}, "Tamrel/Particles/Additive"), {32, 0, 32, 64});
    const Picture picture = DrawFrame();
    // Alpha 64 / 255 is about 0.25, so red falls to 191 and blue rises to 64. The additive quad
    // leaves red at 255 and adds 128 of green.
    EXPECT_THAT(picture.At(10, 10), IsColor({191, 0, 64}));
    EXPECT_THAT(picture.At(50, 10), IsColor({255, 128, 0}));
}

TEST_F(Drawing, CullsBacksButNotMirroredOrFlattenedFronts) {
    Transform& quad = Show(Paint(kRed, "Tamrel/Unlit"), {-8, -8, 16, 16}).GetTransform();
    quad.SetPosition({32, 32, 0});
    // A negative scale reverses the winding of the triangles. A z scale of 0 makes the determinant
    // 0, so its sign cannot tell whether the quad is mirrored.
    for (const Vector3& scale : {Vector3(1, 1, 1), {-1, 1, 1}, {1, 1, 0}, {-1, 1, 0}}) {
        quad.SetLocalScale(scale);
        EXPECT_EQ(Middle(), kRed) << scale.x << " " << scale.z;
    }
    quad.SetLocalScale({1, 1, 1});
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Middle(), kBlack);
}

TEST_F(Drawing, ShowsAnImmediateDrawOnceWithThePropertiesItHadThen) {
    Material& material = Paint(kWhite);
    PropertyBlock block;
    block.SetColor("_Color", ToColor(kRed));
    graphics.DrawMesh(Quad({0, 0, 8, 8}), Compose({4, 2, 0}, {}, {2, 1, 1}), material, 0, &block);
    // The first draw must stay red, so the block's values are taken at the call and the block can
    // be reused.
    block.SetColor("_Color", ToColor(kGreen));
    graphics.DrawMesh(Quad({40, 40, 8, 8}), Matrix4(), material, 0, &block);
    Mesh& doomed = Quad({0, 0, 64, 64});
    graphics.DrawMesh(doomed, Matrix4(), material);
    // This white quad was issued last and would cover the others; destroying its mesh before the
    // frame drops the draw.
    Destroy(&doomed);

    const Picture picture = DrawFrame();
    EXPECT_EQ(BoundsOfPixels(picture, kRed), (PixelRect{4, 2, 16, 8}));
    EXPECT_EQ(BoundsOfPixels(picture, kGreen), (PixelRect{40, 40, 8, 8}));
    EXPECT_EQ(CountPixels(DrawFrame(), kBlack), 64 * 64);
}

TEST_F(Drawing, LaysTheOverlayOverEverythingWithClipsAndStencils) {
    Show(Paint(kBlue, "Tamrel/Unlit"), {0, 0, 64, 64}, -9);
    const Mesh* whole = &Quad({0, 0, 64, 64});
    const Draw draws[] = {
        {.mesh = whole,
         .transform = Compose({2, 1, 0}, {}, {2, 2, 1}),
         .material = &Paint(kRed),
         .clip = Rect{1, 1, 5, 3}},
        {.mesh = &Quad({30, 30, 10, 20}),
         .material = &Paint(kWhite),
         .stencil = {.action = StencilAction::Increment, .writesColor = false}},
        {.mesh = &Quad({35, 0, 29, 64}), .material = &Paint(kGreen), .stencil = {Comparison::Equal, 1}},
    };
    graphics.collectingOverlay.Add([&](DrawList& list) { list.AddGroup(draws, {}); });
    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = DrawFrame();
        // The clip is in the draw's own space: x from 1 to 6 is doubled and moved by 2, giving 4
        // to 14, and y from 1 to 4 becomes 3 to 9.
        EXPECT_EQ(BoundsOfPixels(picture, kRed), (PixelRect{4, 3, 10, 6}));
        // Green passes only where the colourless draw raised the stencil to 1. Without a reset
        // between frames the count would be 2 in the second one.
        EXPECT_EQ(BoundsOfPixels(picture, kGreen), (PixelRect{35, 30, 5, 20}));
        EXPECT_EQ(CountPixels(picture, kWhite), 0);
    }
}

TEST(Graphics, OpensNoDisplayUntilThereIsSomethingToDraw) {
    Engine engine;
    Service<Graphics>();
    engine.RunFrame(0.1);
    EXPECT_EQ(Service<Graphics>().LastFrame().gpuMilliseconds, 0);
    SceneObject::New("Camera").AddComponent<Camera>();
    engine.RunFrame(0.1);
    EXPECT_GT(Service<Graphics>().LastFrame().gpuMilliseconds, 0);
}

}  // namespace
}  // namespace tamrel
