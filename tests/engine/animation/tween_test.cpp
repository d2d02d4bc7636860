/*
 * Checks tweens by running frames of chosen lengths and comparing one float after each. The
 * fixture's tweens read and write that float and are linear, so the expected values are plain
 * proportions of the elapsed time. Callbacks append to a string, which shows how often and at what
 * value they ran.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "support/expect.h"

namespace tamrel {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

class Tweening : public ::testing::Test {
protected:
    /// A linear tween of `value`.
    Tween& To(float end, float seconds) {
        // The transform is only the target whose lifetime the tween follows; the number that moves
        // is the fixture's own.
        return AnimateValue(
                   &transform, [this] { return value; }, [this](float to) { value = to; }, end, seconds)
            .WithEase(Ease::Linear);
    }

    /// Runs a frame for each of the values, and expects it after that frame.
    void ExpectFrames(double seconds, const std::vector<float>& expected) {
        std::vector<float> seen;
        while (seen.size() < expected.size()) {
            engine.RunFrame(seconds);
            seen.push_back(value);
        }
        EXPECT_THAT(seen, Pointwise(FloatNear(1e-3f), expected));
    }

    Engine engine;
    Transform& transform = SceneObject::New("Target").GetTransform();
    float value = 0;
    std::string calls;
};

TEST(Eases, PassThroughKnownPointsWithoutJumps) {
    // Unset gives 1 - 0.75 * 0.75 = 0.4375, and a number outside the enumeration falls back to the
    // same curve.
    const std::pair<Ease, float> atQuarter[] = {
        {Ease::Unset, 0.4375f},   {Ease::InQuad, 0.0625f},    {Ease::InOutCubic, 0.0625f}, {Ease::OutSine, 0.3827f},
        {Ease::InBack, -0.0641f}, {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}, {Ease{99}, 0.4375f}};
    for (const auto& [ease, expected] : atQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-3) << int(ease);
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(Ease(ease), step / 1000), Eased(Ease(ease), (step + 1) / 1000), 0.02) << ease;
}

TEST_F(Tweening, StartsFromTheValueAfterItsDelayAndEndsOnce) {
    const auto tween = Share(To(10, 0.3f).WithDelay(0.15f).WhenDone([this] { calls += "done "; }));
    ExpectFrames(0.1, {0});
    // Changed during the delay: the tween reads its start when the delay ends, so it runs from 4
    // and gains 1 per frame.
    value = 4;
    ExpectFrames(0.05, {4, 5, 6, 7, 8, 9, 10});
    EXPECT_FALSE(tween->Alive());
    // A finished tween that was not kept stays dead, so this neither moves the value nor calls
    // back again.
    tween->Rewind().Play();
    ExpectFrames(0.1, {10});
    EXPECT_EQ(calls, "done ");
}

TEST_F(Tweening, Loops) {
    // Times are 0.75, 1.5, 2.25 and 3. At 1.5 Restart is half up and Yoyo half down, both at 4,
    // while Incremental has added 8 + 4.
    const std::pair<LoopKind, std::vector<float>> cases[] = {{LoopKind::Restart, {6, 4, 2, 8, 8}},
                                                             {LoopKind::Yoyo, {6, 4, 2, 8, 8}},
                                                             {LoopKind::Incremental, {6, 12, 18, 24, 24}}};
    for (const auto& [kind, expected] : cases) {
        value = 0;
        To(8, 1).WithLoops(3, kind);
        ExpectFrames(0.75, expected);
    }
    value = 0;
    To(8, 1).WithLoops(Tween::kForever, LoopKind::Yoyo);
    // Each frame is longer than a pass: 1.125 is an eighth of the way back from 8, which gives 7.
    ExpectFrames(1.125, {7, 2, 5, 4, 3});
}

TEST_F(Tweening, AKeptTweenPlaysBothWaysFromWhereItIs) {
    const auto tween = Share(To(4, 1).KeepWhenDone().Pause());
    ExpectFrames(0.25, {0, 0});
    tween->PlayForward();
    ExpectFrames(0.25, {1, 2});
    tween->PlayBackward();
    ExpectFrames(0.25, {1, 0, 0});
    EXPECT_FALSE(tween->Playing());
    tween->PlayForward();
    // The third frame adds no time beyond the end, so playing backward shows 3 at once.
    ExpectFrames(0.75, {3, 4, 4});
    tween->PlayBackward();
    ExpectFrames(0.25, {3});
}

TEST_F(Tweening, FollowsTheTimeThatItWasGiven) {
    engine.SetTimeScale(0.5f);
    To(4, 1).WithUpdate(UpdateKind::Late);
    ExpectFrames(1, {2, 4});
    To(0, 1).InUnscaledTime();
    ExpectFrames(0.5, {2, 0});
    To(100, 1).WithUpdate(UpdateKind::Fixed).InUnscaledTime();
    // A fixed step of 0.02 s moves the value by 2. Real time passes 0.026 in the second frame and
    // 0.052 in the fourth, whatever the time scale.
    ExpectFrames(0.013, {0, 2, 2, 4});
}

TEST_F(Tweening, DiesWithItsTargetOnAResetOrOnAFailure) {
    const auto reset = Share(To(4, 1).WhenDone([this] { calls += "done "; }));
    Service<Tweens>().Reset();
    // Its own callback destroys the target in the first step, so the value stays at 2.
    const auto orphan = Share(To(8, 1).AfterEachStep([this] { Destroy(&transform.Owner()); }));
    const auto failing = Share(AnimateValue(
        nullptr, [] { return 0.0f; }, [](float) { throw Error("refused"); }, 1.0f, 9));
    ExpectFrames(0.25, {2, 2, 2, 2, 2});
    EXPECT_FALSE(reset->Alive() || orphan->Alive() || failing->Alive());
    // The setter's error is logged once, because the failing tween is dropped instead of being
    // tried again each frame.
    EXPECT_EQ(ClaimLogged("refused"), 1);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(orphan.use_count(), 1);
}

TEST_F(Tweening, PathsRunAtOneSpeed) {
    MoveAlong(transform, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1).WithEase(Ease::Linear);
    for (const Vector3& expected : {Vector3(1.5f, 0, 0), {3, 0, 0}, {3, 1, 0}}) {
        // The path is 4 units long, so 0.375 s covers 1.5 of them, although the second leg is
        // shorter than the first.
        engine.RunFrame(0.375);
        EXPECT_EQ(transform.Position(), expected);
    }
}

TEST_F(Tweening, SequencesRunTheirStepsInTurnHoweverLongAFrameIs) {
    // Records the value at the moment of the call, which may lie in the middle of a long frame.
    const auto call = [this] { calls += fmt::format("{} ", value); };
    NewSequence()
        .ThenCall(call)
        .Then(To(4, 1))
        .Alongside(ScaleTo(transform, Vector3(3), 2))
        .ThenWait(1)
        .Then(To(0, 1))
        .ThenCall(call)
        .WithLoops(2);
    // One pass takes 4 s: the scaling outlasts the tween beside it and fills 2 s, then come the
    // wait and the way back.
    ExpectFrames(0.5, {2, 4, 4, 4});
    EXPECT_EQ(transform.LocalScale(), Vector3(3));
    ExpectFrames(1.5, {2, 4});
    // The last frame ran from 3.5 s to 5 s, over the end of the first pass; both calls there still
    // saw 0, not the 4 at the frame's end.
    EXPECT_EQ(calls, "0 0 0 ");
    ExpectFrames(100, {0});
    EXPECT_EQ(calls, "0 0 0 0 ");
}

TEST_F(Tweening, ARewoundSequenceShowsItsFirstValueAgain) {
    const auto flash = Share(NewSequence(&transform).Then(To(4, 1)).Then(To(8, 1)).KeepWhenDone());
    for (int round = 0; round < 2; ++round) {
        flash->Rewind().PlayForward();
        // Rewinding has to undo both steps; stopping at the start of the second would leave 4.
        EXPECT_EQ(value, 0);
        ExpectFrames(0.75, {3, 6, 8});
    }
}

TEST_F(Tweening, SequencesRefuseCyclesAndEndlessSteps) {
    Sequence &outer = NewSequence(), &inner = NewSequence();
    outer.Then(inner);
    EXPECT_FAILS(outer.Then(outer), "cannot join");
    EXPECT_FAILS(inner.Then(outer), "is in another");
    // Steps placed after an endless one could not be reached.
    EXPECT_FAILS(outer.Then(To(1, 1).WithLoops(Tween::kForever)), "never ends");
}

}  // namespace
}  // namespace tamrel
