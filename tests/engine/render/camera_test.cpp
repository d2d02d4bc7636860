/*
 * Checks cameras by drawing frames on the small stage and reading pixels back. The tests place
 * quads and cameras, draw through DrawFrame, Middle or camera.Render, and compare single pixels,
 * bounds or counts. Callbacks and command buffers take part while a camera renders. The callbacks
 * capture by reference, so a test can change the target or the pass between frames and the next
 * frame uses the new value.
 */
#include "engine/render/command_buffer.h"
#include "stage.h"

namespace tamrel {
namespace {

using Cameras = Stage;

// Blits choose passes by position: 0 inverts, 1 shows the red channel of _Depth as grey, 2 divides
// by 8. Inserting a pass shifts the numbers used below.
constexpr std::string_view kEffects = R"(@shader Test/Effects
@include blit_vertex.glsl
@pass
@fragment
void main() { outColor = vec4(1.0 - texture(_MainTex, uv).rgb, 1.0); }
@pass
@fragment
uniform sampler2D _Depth;
void main() { outColor = vec4(texture(_Depth, uv).rrr, 1.0); }
@pass
@fragment
void main() { outColor = vec4(texture(_MainTex, uv).rgb / 8.0, 1.0); }
)";

TEST_F(Cameras, DrawByDepthWhatTheirMasksAllow) {
    camera.backgroundColor = ToColor(kBlue);
    camera.cullingMask = 1;
    Camera& second = AddCamera();
    second.cullingMask = 1 << 22;
    // Clearing depth but not colour keeps the first camera's picture, yet lets green at z = 5
    // cover red at z = 0 where they overlap, as at (15, 15).
    second.clear = CameraClear::Depth;
    Show(Paint(kRed, "Tamrel/Unlit"), {0, 0, 20, 20});
    Show(Paint(kGreen, "Tamrel/Unlit"), {10, 10, 20, 20}, 5).Owner().SetLayer(22);

    const Picture picture = DrawFrame();
    EXPECT_EQ(picture.At(5, 5), kRed);
    EXPECT_EQ(picture.At(15, 15), kGreen);
    EXPECT_EQ(picture.At(50, 50), kBlue);
    // Now the second camera draws first, and the full clear to blue that follows wipes out its
    // green.
    second.depth = -1;
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);
    // The remaining camera clears no colour, so black here means that the red of the last frame
    // did not stay on the screen.
    camera.SetEnabled(false);
    EXPECT_EQ(DrawFrame().At(5, 5), kBlack);
}

TEST_F(Cameras, PutPointsWhereTheyDrawThem) {
    Service<Device>().SetScreenSize({96, 48});
    camera.GetTransform().SetPosition({3, 8, -20});
    camera.GetTransform().SetEulerAngles({20, -10, 0});
    camera.orthographicSize = 8;
    Show(Paint(kRed), {3, 2, 2, 2});
    const Vector3 point(4, 3, 0);
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        // The point lies to the right of and above the centre (48, 24), so a mirrored axis would
        // be noticed.
        EXPECT_GT(onScreen.x, 48);
        EXPECT_GT(onScreen.y, 24);
        EXPECT_EQ(DrawFrame().At(int(onScreen.x), int(onScreen.y)), kRed);
        EXPECT_LT(distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // For a direction of length 1, the length of this cross product is the distance of the
        // point from the ray.
        EXPECT_LT(length(cross(point - ray.origin, ray.direction)), 1e-2);
    }
}

TEST_F(Cameras, UseAViewMatrixUntilItIsReset) {
    Show(Paint(kRed), {0, 0, 8, 8});
    // View space looks along its negative z axis, hence the scale of -1. The translation shifts
    // the picture by 5 and 3 pixels.
    camera.SetViewMatrix(Compose({5, 3, 0}, {}, {1, 1, -1}) * camera.GetTransform().WorldToLocal());
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{5, 3, 8, 8}));
    camera.ResetViewMatrix();
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{0, 0, 8, 8}));
}

TEST_F(Cameras, DrawIntoTargetsThatCallbacksBlitToTheScreen) {
    Material& effects = Compile(kEffects);
    Material& bright = Paint(kWhite, "Tamrel/Unlit");
    Show(bright, {0, 0, 32, 16});
    // Values above 1 need a floating-point target. Pass 2 then yields 4 / 8 = 0.5, or 128, and 2 /
    // 8 = 0.25, or 64. A target that clamped to 1 would give 32 for both.
    camera.beforeRender.Add([&] { bright.SetColor("_Color", {4, 2, 0}); });
    camera.afterRender.Add([&] { graphics.Blit(camera.target, nullptr, &effects, 2); });
    for (const PixelFormat format : {PixelFormat::PackedFloat, PixelFormat::RgbaHalf}) {
        ASSERT_TRUE(graphics.CanRenderTo(format));
        camera.target = Create<RenderTarget>(TargetSpec{kSide, kSide, format, 16});
        EXPECT_EQ(BoundsOfPixels(DrawFrame(), IsColor({128, 64, 0})), (PixelRect{0, 0, 32, 16}));
        // Conversion to 8-bit colours clamps 4 and 2 to 255.
        EXPECT_EQ(graphics.ReadPixels(camera.target).At(3, 3), (Color32{255, 255, 0}));
    }
    EXPECT_FAILS(graphics.Blit(camera.target, nullptr, &effects, 3), "\"Test/Effects\" has no pass 3");
    EXPECT_FAILS(graphics.Blit(camera.target, camera.target), "into itself");
    // The area would end at 60 + 8 = 68, beyond the screen's 64 columns.
    EXPECT_FAILS(graphics.ReadPixels(nullptr, PixelRect{60, 0, 8, 8}), "cannot read 8x8 pixels");
}

// The screen keeps the last frame's pixels until they are cleared.
TEST_F(Cameras, BlitOntoABlackScreenUnlessTheBlitReplacesEveryPixel) {
    Material& effects = Compile(R"(@shader Test/Partial
@include blit_vertex.glsl
@pass
@fragment
void main() { outColor = vec4(texture(_MainTex, uv).rgb, 1.0); }
@pass
@blend source-alpha 1-source-alpha
@fragment
void main() { outColor = vec4(texture(_MainTex, uv).rgb, 0.5); }
@pass
@fragment
void main() {
    if (uv.x < 0.5) discard;
    outColor = vec4(texture(_MainTex, uv).rgb, 1.0);
}
)");
    camera.target = Create<RenderTarget>(TargetSpec{kSide, kSide});
    Show(Paint(kWhite, "Tamrel/Unlit"));
    int pass = 0;
    camera.afterRender.Add([&] { graphics.Blit(camera.target, nullptr, &effects, pass); });
    EXPECT_EQ(Middle(), kWhite);
    pass = 1;
    // Half of white over black is 128. Over the white left by the previous frame it would stay
    // 255.
    EXPECT_THAT(Middle(), IsColor({128, 128, 128}, 1));
    // Turns the screen white again, so that the pixels discarded by pass 2 would show white if
    // nothing cleared them.
    pass = 0;
    EXPECT_EQ(Middle(), kWhite);
    pass = 2;
    const Picture halves = DrawFrame();
    EXPECT_EQ(halves.At(10, 10), kBlack);
    EXPECT_EQ(halves.At(50, 10), kWhite);
}

TEST_F(Cameras, RunCommandsBetweenOpaqueAndTransparentDraws) {
    Material& effects = Compile(kEffects);
    RenderTarget& depthCopy = graphics.targets.Borrow({kSide, kSide, PixelFormat::RedHalf});
    camera.target = graphics.targets.Borrow({kSide, kSide});
    camera.depthTarget = graphics.targets.Borrow({kSide, kSide, PixelFormat::Depth, 24});
    camera.nearClip = 0;
    camera.farClip = 40;
    const auto commands = std::make_shared<CommandBuffer>();
    commands->SetGlobalTexture("_Depth", camera.depthTarget);
    commands->Blit(camera.target, Ref(depthCopy), effects, 1);
    // A target cannot be blitted into itself, so the inverted picture takes a detour through a
    // borrowed one, which the buffer knows by the number 99.
    commands->BorrowTarget(99, camera.target->spec);
    commands->Blit(camera.target, 99, effects, 0);
    commands->Blit(99, camera.target);
    commands->GiveBackTarget(99);
    camera.AddCommands(CameraStage::AfterOpaque, commands);
    Show(Paint(kRed, "Tamrel/Unlit"), {0, 0, 32, 32});
    Show(Paint(kGreen), {16, 16, 32, 32}, 1);

    camera.Render();
    const Picture picture = graphics.ReadPixels(camera.target);
    // Red was inverted to cyan, and green at z = 1 stays hidden behind it, so the depth outlasts
    // the blits. At (40, 40) green is drawn after the commands and keeps its colour, while the
    // black background at (60, 60) has become white.
    EXPECT_EQ(picture.At(20, 20), (Color32{0, 255, 255}));
    EXPECT_EQ(picture.At(40, 40), kGreen);
    EXPECT_EQ(picture.At(60, 60), kWhite);
    // Orthographic depth is linear: the quad is 10 units away in a range of 0 to 40, so about 64
    // is stored.
    EXPECT_NEAR(graphics.ReadPixels(&depthCopy).At(20, 20).r, 255 * 10 / 40, 2);

    camera.RemoveCommands(commands);
    camera.Render();
    EXPECT_EQ(graphics.ReadPixels(camera.target).At(20, 20), kRed);
}

TEST_F(Cameras, ReplaceShadersByTag) {
    camera.replacementShader = Compile(R"(@shader Test/Swapped
@include plain_vertex.glsl
@pass
@tag RenderType Opaque
@fragment
void main() { outColor = tint.bgra; }
@pass
@tag RenderType Water
@fragment
void main() { outColor = vec4(1.0); }
)")
                                   .shader;
    camera.replacementTag = "RenderType";
    Show(Paint(kRed, "Tamrel/Unlit"), {0, 0, 8, 8});
    Show(Paint(kGreen));
    const Picture picture = DrawFrame();
    // Swapping red and blue turns the red tint blue. The green quad would fill the screen, but its
    // tag matches neither pass, so it is not drawn.
    EXPECT_EQ(CountPixels(picture, kBlue), 8 * 8);
    EXPECT_EQ(CountPixels(picture, kBlack), 64 * 64 - 8 * 8);

    camera.target = Create<RenderTarget>(TargetSpec{kSide, kSide, PixelFormat::Depth, 16});
    camera.afterRender.Add([&] { graphics.Blit(camera.target, nullptr); });
    // Where nothing was drawn the depth is 1 and shows as full red; the nearer quad gives a
    // smaller value.
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 64 * 64 - 8 * 8);
}

TEST_F(Cameras, SurviveCallbacksThatDestroyOrRenderThem) {
    Camera& second = AddCamera();
    second.backgroundColor = ToColor(kRed);
    // Rendering a camera from its own callback is refused with a log entry instead of recursing.
    camera.afterRender.Add([&] { camera.Render(); });
    camera.afterRender.Add([&] {
        Destroy(&second.Owner());
        Destroy(&camera.Owner());
    });
    // The second camera was destroyed before its turn; had it still drawn, the middle would be
    // red.
    EXPECT_EQ(Middle(), kBlack);
    EXPECT_LOGGED("cannot be rendered from its own callbacks");
}

TEST_F(Cameras, BorrowTargetsThatAreReusedAndThenDropped) {
    const Ref first = graphics.targets.Borrow({8, 8});
    const Ref second = graphics.targets.Borrow({8, 8});
    EXPECT_NE(first.Get(), second.Get());
    graphics.targets.GiveBack(first);
    // A returned target is lent again only for an equal size: 8x4 gets another one, 8x8 gets the
    // first back.
    EXPECT_NE(&graphics.targets.Borrow({8, 4}), first.Get());
    EXPECT_EQ(&graphics.targets.Borrow({8, 8}), first.Get());
    graphics.targets.GiveBack(first);
    // Twenty idle frames are enough for the returned target to be destroyed, which empties its
    // Ref. The one still on loan stays.
    for (int frame = 0; frame < 20; ++frame) engine.RunFrame(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace tamrel
