/*
 * Steps animated widgets through frames of chosen length and compares fill amounts, scales or the
 * colour in the middle of the screen. Sprites of one plain colour each make the current animation
 * frame readable from a single pixel. The model tests first write a small animation to the
 * platform folder, then wait for it to load without letting time pass, so that playback starts
 * from a known point.
 */
#include "support/sprite_files.h"
#include "widgets/animated/exp_slider.h"
#include "widgets/animated/fade_slider.h"
#include "widgets/animated/flip_books.h"
#include "widgets/animated/ui_sprite_animation_2d.h"
#include "widgets/display_fixture.h"

namespace tamrel {
namespace {

using namespace testing;
using namespace colors;

class Animated : public DisplayTest {
protected:
    /// The colour in the middle of the screen after each of so many frames.
    std::vector<Color32> Watch(int frames, double secondsEach) {
        std::vector<Color32> seen;
        // The frame runs before the reading, so the first colour is the one after a step, not the
        // starting one.
        while (frames-- > 0) {
            Step(1, secondsEach);
            seen.push_back(ScreenPixel(200, 150));
        }
        return seen;
    }

    // The file names match the references "@r", "@g" and "@b" in the components below.
    const Files pages{{"r.png", EncodePng(Picture(1, 1, kRed))},
                      {"g.png", EncodePng(Picture(1, 1, kGreen))},
                      {"b.png", EncodePng(Picture(1, 1, kBlue))}};
};

TEST_F(Animated, ExperienceRunsAcrossALevelAndThenJumps) {
    auto& bar = ShowWith<ExpSlider>(R"("Image": {}, "ExpSlider": {"speed": 1, "handle": "mark", "hanleWidth": 80})",
                                    R"({"name": "mark", "components": {"RectTransform": {}}})");
    int calls = 0;
    bar.callBack = [&] { ++calls; };
    bar.SetSlider(0.625f);
    bar.AddQueue(1, false);
    bar.AddQueue(0.5f, false);
    bar.AddQueue(0.125f, true);
    std::vector<float> fills;
    for (int frame = 0; frame < 8; ++frame) {
        Step(1, 0.25);
        fills.push_back(bar.Owner().GetComponent<Image>()->FillAmount());
    }
    // From 0.625 the bar gains 0.25 a frame, and falls to 0 when it passes 1. It then runs from 0
    // to 0.5, and the entry queued with true sets 0.125 without a run. These are exact binary
    // fractions, so they can be compared without a tolerance.
    EXPECT_THAT(fills, ElementsAre(0.625, 0.875, 0, 0, 0.25, 0.5, 0.125, 0.125));
    EXPECT_EQ(calls, 2);
    // The handle stands at the fill times its width: 0.125 * 80 = 10.
    EXPECT_EQ(bar.handle->AnchoredPosition().x, 10);
    EXPECT_FALSE(bar.handle->Owner().ActiveSelf());
}

TEST_F(Animated, ATrailingBarFallsSlowlyAndRisesAtOnce) {
    auto& trail = ShowWith<Image>(R"("Image": {}, "FadeSlider": {"target": "lead"})",
                                  R"({"name": "lead", "components": {"Image": {}}})");
    // Starting from a full bar, each frame closes a fifth of the gap: 1 - 0.5 / 5 = 0.9, then 0.9
    // - 0.4 / 5 = 0.82. A lead above the trail is taken over in one frame.
    for (const auto& [lead, expected] : {std::pair(0.5f, 0.9), {0.5f, 0.82}, {0.5f, 0.756}, {0.95f, 0.95}}) {
        trail.Owner().GetComponent<FadeSlider>()->target->SetFillAmount(lead);
        Step();
        EXPECT_NEAR(trail.FillAmount(), expected, 1e-5);
    }
}

TEST_F(Animated, AFlipBookGoesByGameTimeIfItIsComplete) {
    const auto show = [&](int count) {
        return &ShowWith<AnimSprite>(
            fmt::format(R"("Image": {{}}, "AnimSprite": {{"img": ".", "count": {}, "sprites": ["@r", "@g", "@b"]}})",
                        count),
            "", pages);
    };
    const AnimSprite* complete = show(3);
    const AnimSprite* incomplete = show(2);
    // A step of a twelfth of a second moves on by one sprite. Both books lie in the middle of the
    // canvas, so the incomplete one would spoil these colours if it painted over the other.
    EXPECT_THAT(Watch(4, 1.0 / 12), ElementsAre(kGreen, kBlue, kRed, kGreen));
    EXPECT_TRUE(complete->img->GetSprite() && !incomplete->img->GetSprite());
}

TEST_F(Animated, AnEffectHoldsItsLastSpriteOrEndsWithItsActionOrLoops) {
    auto& effect = ShowWith<SpriteEffect>(
        R"("Image": {"sprite": "@r"}, "SpriteEffect": {"sprites": ["@r", "@g", "@b"]})", "", pages);
    // The image has a sprite from the start, yet nothing may show before Play.
    EXPECT_THAT(Watch(1, 0.06), ElementsAre(kBlack));
    effect.Play({});
    EXPECT_THAT(Watch(4, 0.06), ElementsAre(kGreen, kBlue, kBlue, kBlue));
    int ends = 0;
    // With an action to call, the effect disappears after its last sprite instead of holding it.
    effect.Play([&] { ++ends; });
    EXPECT_THAT(Watch(4, 0.06), ElementsAre(kGreen, kBlue, kBlack, kBlack));
    effect.loop = true;
    effect.Play({});
    EXPECT_THAT(Watch(4, 0.06), ElementsAre(kGreen, kBlue, kRed, kGreen));
    // Looping must not call the action of the earlier run again.
    EXPECT_EQ(ends, 1);
}

TEST_F(Animated, PressEffectsShrinkAndGrowBack) {
    for (const auto& [name, pressed] : {std::pair("TweenScale", 0.8f), {"ButtonTween", 0.95f}}) {
        auto& image = ShowWith<Image>(fmt::format(R"("Image": {{}}, "Button": {{}}, "{}": {{}})", name));
        // The click leaves a tween under way, and the press that follows must still settle at
        // exactly the pressed scale.
        Click({200, 150});
        Press({200, 150});
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, pressed) << name;
        Release({200, 150});
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1) << name;
    }
}

TEST_F(Animated, LoopingTweensRunOnlyWhileEnabled) {
    auto& image = ShowWith<Image>(R"("Image": {}, "ImageFadeTween": {},
                                     "TweenDoScale": {"ease": "Linear", "scale": -3, "duration": 1.6})");
    // Show has already run one frame, which is taken off so that the tweens stand at 0.8 seconds.
    StepSeconds(0.8 - kFrame);
    image.Owner().SetActive(false);
    // Time goes on while the object is inactive; a tween that kept running would miss the values
    // below.
    StepSeconds(0.3);
    EXPECT_NEAR(image.GetColor().a, 0.4, 0.02);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 0.5, 0.02);

    image.Owner().SetActive(true);
    engine.SetTimeScale(0.5f);
    StepSeconds(0.4);
    EXPECT_NEAR(image.GetColor().a, 0.55, 0.02);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 0.75, 0.02);
}

// Adds a model with one animation of three frames, which differ in colour and size so that both
// the frame and its place can be told from the screen. Only the red first frame has an offset.
class ModelGraphics : public Animated {
protected:
    // The base class has set the configured paths by now, which the platform folder depends on.
    ModelGraphics() {
        WriteFrameModel(
            Config::PlatformFolder(), "hero",
            {{"wave", {{Picture(20, 10, kRed), {4, 2}}, {Picture(30, 10, kGreen)}, {Picture(8, 8, kBlue)}}}});
    }

    /// Until the model, and then its textures, have arrived. No time passes.
    void Load(UISpriteAnimation2D& graphic) {
        StepUntil([&] { return graphic.GetAnimCount("wave") == 3; });
        // The frames have zero length, so the textures can arrive without the animation moving on.
        Step(2, 0);
    }

    static PixelRect RedArea() { return BoundsOfPixels(ScreenPixels(), IsColor(kRed)); }
};

TEST_F(ModelGraphics, ShowThePickedFrameAndTellTheirTableOfTheirEnd) {
    auto& graphic = ShowWith<UISpriteAnimation2D>(R"("UISpriteAnimation2D": {})");
    SetGlobal("graphic", &graphic);
    RunLua(R"(graphic:SetMeshModelData("hero", { ClearMySelf = function() cleared = true end }, false)
              graphic:SetAnimByName("wave", 0))");
    Load(graphic);
    // The frame picked before the model arrived is not drawn, although it would cover this pixel.
    EXPECT_THAT(Watch(1, 0), ElementsAre(kBlack));
    // Frame numbers are held within the animation: 99 gives the last frame and -1 the first. The
    // unknown name "fly" leaves the picture as it is.
    graphic.SetAnimByName("wave", 99);
    EXPECT_THAT(Watch(1, 0), ElementsAre(kBlue));
    graphic.SetAnimByName("wave", -1);
    graphic.SetAnimByName("fly", 1);
    Step();
    // Centred, the frame would start at (190, 145); its offset (4, 2) goes right and down here, to
    // (194, 143).
    EXPECT_EQ(RedArea(), (PixelRect{194, 143, 20, 10}));
    EXPECT_EQ(RunLua<int>(R"(return graphic:GetAnimCount("fly", 0))"), -99);
    Destroy(&graphic.Owner());
    EXPECT_TRUE(RunLua<bool>("return cleared"));
}

TEST_F(ModelGraphics, PlayAtTheirSpeedUntilTheirEndOrTheirLifetimes) {
    auto& graphic = ShowWith<UISpriteAutoAnimation2D>(R"("UISpriteAutoAnimation2D": {})");
    SetGlobal("graphic", &graphic);
    // The first flag makes the animation loop, 200 runs twice as fast as 100, and a last number
    // other than 0 ends even a looping run: 150 does so between the third and fourth readings.
    const std::pair<const char*, std::vector<Color32>> cases[] = {
        {"true, false, 200, 0", {kGreen, kBlue, kRed, kGreen}},
        {"true, false, 100, 0", {kRed, kGreen, kGreen, kBlue}},
        {"false, false, 200, 0", {kGreen, kBlue, kBlack, kBlack}},
        {"true, false, 200, 150", {kGreen, kBlue, kRed, kBlack}}};
    for (const auto& [arguments, expected] : cases) {
        RunLua(fmt::format(R"(graphic:SetMeshModelData("hero", false, "wave", {}))", arguments));
        Load(graphic);
        // No time has passed yet, so each case starts on the red frame. Here the offset goes up:
        // 145 + 2 = 147.
        EXPECT_EQ(RedArea(), (PixelRect{194, 147, 20, 10}));
        EXPECT_EQ(Watch(4, 0.08), expected) << arguments;
    }
}

TEST_F(ModelGraphics, ACharacterHangsFromItsOffsetAndAnEffectAddsItsLight) {
    AddCamera({0, 0, 1, 1});
    auto& graphic = ShowWith<UICharSpriteAutoAnimation2D>(R"("UICharSpriteAutoAnimation2D": {})");
    graphic.SetMeshModelData("hero", true, "wave", true, false, 100, 0);
    Load(graphic);
    // Red added to the camera's blue gives magenta. The frame's top left corner lies at the offset
    // from the middle, (204, 148), so its bottom is at 138.
    EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor({255, 0, 255})), (PixelRect{204, 138, 20, 10}));
}

}  // namespace
}  // namespace tamrel
