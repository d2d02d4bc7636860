#pragma once

#include <optional>

#include "base/text.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace tamrel {

/// A message sent to the animator's object, as by `SceneObject::Send`, each time a state passes a point.
struct AnimationEvent {
    float time = 0;  ///< In seconds of the clip. A later time than its end means the end.
    std::string message;
    std::string text;
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  ///< Without one, the state holds the rest pose and is a second long.
    bool loop = true;
    float speed = 1;
    std::vector<AnimationEvent> events;
};

enum class ParameterTest { Equal, NotEqual, Greater, Less };

/// A change of state that the animator makes by itself.
struct AnimatorTransition {
    std::string from;  ///< Empty for any state but `to`.
    std::string to;
    std::string parameter;  ///< Empty to change when the state has played once.
    ParameterTest test = ParameterTest::Equal;
    float value = 0;
    float seconds = 0;  ///< The length of the cross-fade.
};

/// Poses the transforms under its object from one of several named states, starting with the first. It starts over
/// when its object is switched off and on; while only the component is disabled, it waits.
///
/// A normalised time counts passes through the state's clip: 2.5 is the middle of the third.
class Animator : public Component {
public:
    std::vector<AnimatorTransition> transitions;
    float speed = 1;
    bool warnings = true;  ///< Whether asking for a state that does not exist is logged.

    const std::vector<AnimatorState>& States() const { return states; }
    void SetStates(std::vector<AnimatorState> to);

    /// Blends into a state over `fraction` of the current state's length. Without a time, the state that is playing
    /// goes on and any other starts at 0.
    void CrossFade(std::string_view state, float fraction, std::optional<float> normalizedTime = {});
    void Play(std::string_view state, std::optional<float> normalizedTime = {}) { CrossFade(state, 0, normalizedTime); }

    /// During a cross-fade, these tell of the state that is fading in.
    std::string StateName() const { return states.empty() ? "" : states[current.state].name; }
    float NormalizedTime() const { return static_cast<float>(current.time); }

    /// A parameter that was never set is 0.
    float GetFloat(std::string_view name) const { return static_cast<float>(Parameter(name)); }
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }
    void SetInteger(std::string_view name, int value) { parameters[std::string(name)] = value; }

private:
    struct Playback {
        size_t state = 0;
        double time = 0;  ///< Normalised.
    };

    struct Fade {
        std::optional<Playback> from;  ///< None when it interrupted another fade, and starts from that frozen pose.
        float seconds = 0, elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnFrame(const Frame& frame);
    void Advance(float seconds);
    void Enter(std::string_view state, float fadeSeconds, std::optional<float> normalizedTime);
    void TakeTransition();
    bool Holds(const AnimatorTransition& transition) const;
    void Move(Playback& playback, float seconds) const;
    void Sample(const Playback& playback, Pose& into) const;
    void ShowPose();
    void SendEvents(double from, double to);
    float LengthOf(size_t state) const;
    double Parameter(std::string_view name) const;

    std::vector<AnimatorState> states;
    TextMap<double> parameters;
    std::optional<Rig> rig;
    Playback current;
    std::optional<Fade> fade;
    Pose pose, fadingPose;
    int changes = 0;  ///< Counts changes of state, so that one made by an event is noticed.
};

}  // namespace tamrel
