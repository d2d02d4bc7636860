/*
 * Drives an animator frame by frame and reads the outcome from the x of one child, the hand. The
 * fixture gives the hero four states: a looping slide, a constant, a slide that holds its end, and
 * one without a clip. Each test changes state by call, fade or parameter, then compares x after
 * frames of known length, so the expected numbers follow from the two-second clips.
 */
#include "engine/animation/animator.h"

#include "engine/object/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/types.h"
#include "support/expect.h"

namespace tamrel {
namespace {

struct Listener : Component {
    void Hear(std::string_view text) {
        heard += text;
        // Destroys the hero from inside an event, while the animator is still sending the events
        // of that frame.
        if (text == "die") Destroy(&Owner());
    }

    std::string heard;
};

/// Two seconds in which the hand moves along x.
AnimationClip& Slide(float from, float to) {
    // No object has the path "missing"; its track comes first, so the hand moves only if an
    // unmatched track is skipped.
    const auto track = [&](const char* path) {
        return AnimationTrack{.path = path, .times = {0, 2}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    };
    return Create<AnimationClip>(WriteAnimationClipFile({track("missing"), track("hand")}));
}

class Animators : public ::testing::Test {
protected:
    Animators() {
        RegisterSceneTypes(engine.Types());
        engine.Types().Component<Listener>("Listener").Message("Hear", &Listener::Hear, "text");
        // This is the pose outside any clip: -7 shows up again in "Rest" and while the animator is
        // disabled.
        hand.SetLocalPosition({-7, 0, 0});
        animator.SetStates({{"Stand", Slide(0, 8)}, {"Run", Slide(100, 100)}, {"Hit", Slide(20, 40), false}, {"Rest"}});
    }

    float After(double seconds) {
        engine.RunFrame(seconds);
        return hand.LocalPosition().x;
    }

    Engine engine;
    SceneObject& hero = SceneObject::New("Hero");
    Transform& hand = SceneObject::New("hand", &hero.GetTransform()).GetTransform();
    Animator& animator = hero.AddComponent<Animator>();
};

TEST_F(Animators, PlayStatesFromANormalisedTimeAtTheirSpeed) {
    EXPECT_EQ(After(0.5), 2);
    animator.speed = 4;
    // Playing the current state again does not restart it: 0.25 of a pass, plus 0.5 s at speed 4
    // over 2 s, makes 1.25.
    animator.Play("Stand");
    EXPECT_EQ(After(0.5), 2);
    EXPECT_EQ(animator.NormalizedTime(), 1.25f);

    animator.Play("Hit", 0.5f);
    // Starts 1 s in, and 0.125 s at speed 4 adds 0.5 s: 20 + 20 * 1.5 / 2 = 35.
    EXPECT_EQ(After(0.125), 35);
    EXPECT_EQ(After(0.25), 40) << "a state that does not loop holds its end";
    animator.Play("Fly");
    EXPECT_LOGGED("Hero: the animator has no state \"Fly\"");
    animator.Play("Rest");
    EXPECT_EQ(After(0.1), -7);
}

TEST_F(Animators, CrossFadeWithoutJumpsEvenWhenInterrupted) {
    After(0);
    animator.CrossFade("Run", 0.5f);
    EXPECT_EQ(After(0.5), (2 + 100) / 2);
    animator.CrossFade("Rest", 0.5f);
    // The second fade starts from the blended 51, not from either clip, so nothing jumps.
    EXPECT_EQ(After(0.5), (51 - 7) / 2);
    EXPECT_EQ(After(0.5), -7);
}

TEST_F(Animators, ChangeStateByParameterAndAtTheEnd) {
    animator.transitions = {{"Stand", "Run", "State", ParameterTest::Equal, 1},
                            {"", "Hit", "Pain", ParameterTest::Greater, 0.5f},
                            {"Hit", "Rest"}};
    After(3);
    EXPECT_EQ(animator.StateName(), "Stand");
    animator.SetInteger("State", 1);
    EXPECT_EQ(After(0.5), 100);
    animator.SetFloat("Pain", 0.6f);
    EXPECT_EQ(After(0.5), 25);
    EXPECT_EQ(After(0.5), 30) << "a transition from any state does not restart its own";
    // Left above 0.5, Pain would lead from "Rest" straight back into "Hit".
    animator.SetFloat("Pain", 0);
    After(1.5);
    EXPECT_EQ(After(0.1), -7);
}

TEST_F(Animators, WaitWhileDisabledAndStartOverWithTheirObject) {
    animator.Play("Hit");
    animator.SetEnabled(false);
    EXPECT_EQ(After(1), -7);
    animator.SetEnabled(true);
    EXPECT_EQ(After(1), 30);
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_EQ(After(1), 4);
}

TEST_F(Animators, SendEachEventOncePerPass) {
    const Ref<Listener> listener = hero.AddComponent<Listener>();
    // The event at 9 lies beyond the two-second clip and is sent when a pass ends.
    const std::vector<AnimationEvent> events{{0, "Hear", "<"}, {1, "Hear", "-"}, {9, "Hear", ">"}};
    animator.SetStates({{"Loop", Slide(0, 1), true, 1, events},
                        {"Once", Slide(0, 1), false, 1, events},
                        {"Die", nullptr, false, 1, {{0, "Hear", "die"}, {0, "Unheard"}}}});
    for (int frame = 0; frame < 7; ++frame) After(0.5);
    EXPECT_EQ(std::exchange(listener->heard, ""), "<-><-");
    animator.Play("Once");
    for (int frame = 0; frame < 12; ++frame) After(0.5);
    EXPECT_EQ(listener->heard, "<->");
    animator.Play("Die");
    engine.RunFrame(0.5);
    EXPECT_FALSE(listener);
}

}  // namespace
}  // namespace tamrel
