/*
 * Puts one bright square before the camera and checks the two glow components by reading the
 * buffer they draw into, or the screen while they are not started. The square ends 7.5 pixels from
 * the middle, so light at 16 or 20 is glow and the pixel at 0 is the picture itself. Reading a
 * buffer runs a frame first, so settings changed just before are already in it.
 */
#include "world/pipeline/ui_bloom.h"

#include "engine/host/device.h"
#include "engine/ui/graphics/image.h"
#include "lit_stage.h"
#include "world/pipeline/ui_bloom_hq.h"

namespace tamrel {
namespace {

class UIBlooms : public LitStage {
protected:
    UIBlooms() { AddSquare({}, 0.3f, {4, 4, 4}); }

    Color32 LookInto(const Ref<RenderTarget>& target, int right, int up = 0) {
        Step();
        return Service<Graphics>().ReadPixels(target).At(kMiddle + right, kMiddle + up);
    }
};

TEST_F(UIBlooms, ShowThePlainPictureUntilStartedAndThenGlowIntoTheirBuffer) {
    auto& bloom = camera.Owner().AddComponent<UIBloom>();
    EXPECT_THAT(Look(), IsColor(kWhite));
    EXPECT_THAT(Look(16), IsColor(kBlack));
    bloom.start = true;
    for (const bool fast : {false, true}) {
        bloom.useFastMode = fast;
        EXPECT_GT(LookInto(bloom.colorBuffer, 16).r, 20) << fast;
    }
}

TEST_F(UIBlooms, AGivenResultMakesNoSourceAndLeavesTheCameraOnTheScreen) {
    // While the object is inactive the new component does not wake, which leaves time to hand it a
    // buffer first.
    camera.Owner().SetActive(false);
    auto& bloom = camera.Owner().AddComponent<UIBloom>();
    Ref<RenderTarget> given = Create<RenderTarget>(TargetSpec{32, 32});
    bloom.colorBuffer = given;
    camera.Owner().SetActive(true);
    EXPECT_FALSE(bloom.colorBuffer1);
    EXPECT_FALSE(camera.target);
    EXPECT_THAT(Look(), IsColor(kWhite));
    Destroy(&bloom);
    Step();
    // The component takes over the buffer it was given and destroys it along with itself.
    EXPECT_FALSE(given);
}

TEST_F(UIBlooms, TheFinerGlowHasSixEmptySlotsForEachSideOfItsPyramidOnceAwake) {
    RunLua(R"(bloom = SceneObject.Find("Main Camera"):AddComponent(UIBloomHQ))");
    EXPECT_EQ(RunLua<std::string>("return bloom.downTexture.Count .. ' ' .. bloom.upTexture.Count .. ' ' .. "
                                  "tostring(bloom.downTexture[5]) .. ' ' .. tostring(bloom.upTexture[0])"),
              "6 6 nil nil");
}

TEST_F(UIBlooms, TintAndStretchTheFinerGlow) {
    auto& bloom = camera.Owner().AddComponent<UIBloomHQ>();
    auto& image = SceneObject::New("image").AddComponent<RawImage>();
    bloom.SetCamera(&camera);
    bloom.SetRawimage(&image);
    bloom.start = true;
    bloom.intensity1 = 10;
    bloom.color = {0, 1, 0};
    for (const bool fast : {true, false}) {
        bloom.fastMode = fast;
        const Color32 glow = LookInto(bloom.colorBuffer, 16);
        // Red must be exactly 0, since the white square is tinted green only in its glow.
        EXPECT_TRUE(glow.g > 30 && glow.r == 0) << fast;
    }
    bloom.anamorphicRatio = 1;
    // The stretch is sideways: the same distance upwards gets less light.
    EXPECT_GT(LookInto(bloom.colorBuffer, 20, 0).g, LookInto(bloom.colorBuffer, 0, 20).g + 20);

    BigWorld::showBloom = false;
    EXPECT_EQ(LookInto(bloom.colorBuffer, 16).g, 0);
    // Without the glow the buffer must still carry the plain picture.
    EXPECT_GT(LookInto(bloom.colorBuffer, 0).r, 240);

    BigWorld::showBloom = true;
    Service<Device>().SetScreenSize({1, 1});
    Step(2);
    // The texture shown by the image follows the screen, down to a single pixel.
    EXPECT_EQ(image.GetTexture()->Size(), Vector2(1, 1));
}

TEST_F(UIBlooms, GiveTheFinerGlowUpWithoutFloatingPointTargets) {
    // Withheld before the component is added, so that it already finds the formats missing when it
    // wakes.
    Service<Graphics>().withheld = {PixelFormat::RgbaHalf, PixelFormat::PackedFloat};
    auto& bloom = camera.Owner().AddComponent<UIBloomHQ>();
    bloom.SetCamera(&camera);
    bloom.start = true;
    bloom.intensity1 = 10;
    EXPECT_FALSE(bloom.support);
    EXPECT_EQ(LookInto(bloom.colorBuffer, 16).g, 0);
    EXPECT_GT(LookInto(bloom.colorBuffer, 0).r, 170);
}

}  // namespace
}  // namespace tamrel
