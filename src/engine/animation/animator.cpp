/*
 * Each frame takes at most one transition, moves the playback times, poses the transforms through
 * a rig and last sends the events that were passed. Requests for a state, from callers or from a
 * transition, meet in one method, which sets the current playback and any fade. Playback times
 * count passes through a clip, so they do not depend on its length. A counter rises whenever the
 * state is changed or reset, which lets the sending of events stop once a receiver has interfered.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <map>

#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

void Animator::SetStates(std::vector<AnimatorState> to) {
    states = std::move(to);
    // Its clips are bound by state index, so it is dropped here and built again when a pose is
    // next shown.
    rig.reset();
    fade.reset();
    current = {};
    ++changes;
}

void Animator::CrossFade(std::string_view state, float fraction, std::optional<float> normalizedTime) {
    // The length is looked up by index, which needs at least one state.
    Enter(state, states.empty() ? 0 : fraction * LengthOf(current.state), normalizedTime);
}

int Animator::GetInteger(std::string_view name) const {
    const double value = Parameter(name);
    // NaN fails both comparisons and gives 0, as does a value outside the range of int, whose cast
    // would be undefined.
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
}

void Animator::OnEnable() {
    Engine::Current().On(Phase::Animation).Add(Bind(this, &Animator::OnFrame));
}

void Animator::OnDisable() {
    Engine::Current().On(Phase::Animation).Remove(Bind(this, &Animator::OnFrame));
    // With the object still active, only the component was disabled, so the state and parameters
    // are kept for when it is enabled again.
    if (Owner().ActiveInHierarchy()) return;
    parameters.clear();
    fade.reset();
    current = {};
    ++changes;
}

void Animator::OnFrame(const Frame& frame) {
    if (Running() && !states.empty()) Guard([&] { Advance(frame.delta * speed); });
}

void Animator::Advance(float seconds) {
    TakeTransition();
    const double before = current.time;
    Move(current, seconds);
    if (fade) {
        if (fade->from) Move(*fade->from, seconds);
        // Counted by size, so that a fade also ends while the animator runs backwards.
        fade->elapsed += std::abs(seconds);
        if (!(fade->elapsed < fade->seconds)) fade.reset();
    }
    ShowPose();
    SendEvents(before, current.time);
}

void Animator::Enter(std::string_view name, float fadeSeconds, std::optional<float> normalizedTime) {
    const size_t state = std::ranges::find(states, name, &AnimatorState::name) - states.begin();
    if (state == states.size()) {
        if (warnings) LogWarning("{}: the animator has no state \"{}\"", Owner().Path(), name);
        return;
    }
    // Transitions pass 0 rather than no time, so one that leads from a state to itself does
    // restart it.
    if (state == current.state && !normalizedTime) return;

    if (fadeSeconds > 0 && rig) {
        // A fade that interrupts another has no playback to go on from, only the blend last shown,
        // which is copied below and stays frozen.
        fade = Fade{fade ? std::nullopt : std::optional(current), fadeSeconds};
        fadingPose = pose;
    } else {
        fade.reset();
    }
    current = {state, normalizedTime && std::isfinite(*normalizedTime) ? *normalizedTime : 0};
    ++changes;
}

void Animator::TakeTransition() {
    const auto found = std::ranges::find_if(transitions, [this](const auto& transition) { return Holds(transition); });
    if (found != transitions.end()) Enter(found->to, found->seconds, 0);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    const std::string& name = states[current.state].name;
    // Without the test against `to`, a transition from any state would restart its own target on
    // every frame while its parameter holds.
    if (transition.from.empty() ? transition.to == name : transition.from != name) return false;
    // Past the end rather than at it, so that the events there have been sent.
    if (transition.parameter.empty()) return current.time > 1;

    const double value = Parameter(transition.parameter);
    switch (transition.test) {
        case ParameterTest::Equal: return value == transition.value;
        case ParameterTest::NotEqual: return value != transition.value;
        case ParameterTest::Greater: return value > transition.value;
        case ParameterTest::Less: return value < transition.value;
    }
    return false;
}

void Animator::Move(Playback& playback, float seconds) const {
    // Half a second at speed 2 in a clip of 4 seconds adds 0.25 passes.
    const double passes = static_cast<double>(seconds) * states[playback.state].speed / LengthOf(playback.state);
    if (std::isfinite(passes)) playback.time += passes;
}

void Animator::Sample(const Playback& playback, Pose& into) const {
    const double time = states[playback.state].loop ? playback.time - std::floor(playback.time) : playback.time;
    rig->Sample(playback.state, static_cast<float>(time) * LengthOf(playback.state), into);
}

void Animator::ShowPose() {
    if (!rig) {
        std::vector<Ref<AnimationClip>> clips;
        // In the order of the states, so that a state's index also picks its clip in the rig.
        for (const AnimatorState& state : states) clips.push_back(state.clip);
        rig.emplace(GetTransform(), clips);
    }
    Sample(current, pose);
    if (fade) {
        if (fade->from) Sample(*fade->from, fadingPose);
        rig->Blend(fadingPose, fade->elapsed / fade->seconds, pose);
    }
    rig->Apply(pose);
}

void Animator::SendEvents(double from, double to) {
    // Copies, because a receiver may replace the states. By pass, and then by the point within it.
    std::multimap<std::pair<double, float>, AnimationEvent> due;
    const AnimatorState& state = states[current.state];
    for (const AnimationEvent& event : state.events) {
        const float point = std::clamp(event.time / LengthOf(current.state), 0.0f, 1.0f);
        // The first pass in which the point is not yet behind: from 1.9 to 2.2, a point at 0.1
        // gives ceil(1.8) = 2, and 2.1 is in range. The range leaves out its end, where the next
        // frame begins, so nothing is sent twice.
        const double pass = state.loop ? std::max(0.0, std::ceil(from - point)) : 0;
        if (pass + point >= from && pass + point < to) due.emplace(std::pair(pass, point), event);
    }

    const int change = changes;
    for (const auto& [when, event] : due) {
        if (change != changes || !Running()) return;
        if (!Owner().Send(event.message, event.text) && warnings)
            LogWarning("{}: nothing receives the animation event \"{}\"", Owner().Path(), event.message);
    }
}

float Animator::LengthOf(size_t state) const {
    const AnimationClip* clip = states[state].clip;
    // Never 0, because times are divided by it.
    return clip && clip->Length() > 0 ? clip->Length() : 1;
}

double Animator::Parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

}  // namespace tamrel
