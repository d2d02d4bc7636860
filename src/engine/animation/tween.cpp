/*
 * Keeps a clock that is negative during the delay, and turns it into a loop and a time within it
 * for the derived class to show. Advancing, rewinding and finishing all go through one seek, which
 * decides whether the tween begins, is done, makes its calls or dies. Direction and pausing only
 * steer how that clock is advanced.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <limits>

namespace tamrel {
namespace {

/// Frame times are floats, whose sum can fall just short of the duration that they make up.
constexpr double kTolerance = 1e-6;

double SaneSeconds(float seconds) {
    // Negative and NaN become 0, and infinity a large finite number.
    return seconds > 0 ? std::min(seconds, 1e9f) : 0;
}

}  // namespace

Tween::Tween(Object* target, float seconds)
    : target(target), duration(SaneSeconds(seconds)), hasTarget(target != nullptr) {}

Tween& Tween::WithEase(Ease to) {
    ease = to;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    delay = SaneSeconds(seconds);
    if (!begun) time = -delay;
    return *this;
}

Tween& Tween::WithLoops(int count, LoopKind kind) {
    loops = count < 0 ? kForever : std::max(count, 1);
    loopKind = kind;
    return *this;
}

Tween& Tween::WithUpdate(UpdateKind kind) {
    update = kind;
    return *this;
}

Tween& Tween::InUnscaledTime() {
    unscaled = true;
    return *this;
}

Tween& Tween::KeepWhenDone() {
    kept = true;
    return *this;
}

Tween& Tween::AfterEachStep(Action action) {
    stepped.Add(std::move(action));
    return *this;
}

Tween& Tween::WhenDone(Action action) {
    finished.Add(std::move(action));
    return *this;
}

Tween& Tween::Play() {
    return Run(forward);
}

Tween& Tween::Pause() {
    playing = false;
    return *this;
}

Tween& Tween::PlayForward() {
    return Run(true);
}

Tween& Tween::PlayBackward() {
    return Run(false);
}

Tween& Tween::Run(bool forwards) {
    forward = forwards;
    // A tween of no duration is done at time 0, so the time alone would not show that it can run
    // back.
    playing = forward ? !done : done || time > 0;
    return *this;
}

Tween& Tween::Rewind() {
    Seek(kBeforeStart, false);
    // The seek leaves the time just before the start; this makes the whole delay run again.
    time = -delay;
    forward = true;
    return Pause();
}

void Tween::Finish() {
    if (loops != kForever) Seek(Length(), true);
}

void Tween::Kill() {
    // Set before anything else, so that a call that comes back here while killing does nothing.
    if (std::exchange(killed, true)) return;
    stepped.Clear();
    finished.Clear();
    OnKill();
}

float Tween::Progress(Spot spot) const {
    // With no duration, any time from 0 on counts as the end, which also avoids dividing by zero.
    const double fraction = spot.time < 0 ? 0 : spot.time >= duration ? 1 : spot.time / duration;
    return Eased(ease, static_cast<float>(fraction)) + (loopKind == LoopKind::Incremental ? spot.loop : 0);
}

double Tween::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : loops * duration;
}

Tween::Spot Tween::SpotAt(double seconds) const {
    if (seconds < 0) return {};
    if (duration == 0) return {0, 0};
    const int last = loops == kForever ? std::numeric_limits<int>::max() : loops - 1;
    // The very end belongs to the last loop: three loops of 2 seconds at 6 give loop 2 at time 2,
    // not loop 3 at 0.
    const int loop = static_cast<int>(std::min<double>(seconds / duration, last));
    const double inLoop = seconds >= Length() ? duration : std::clamp(seconds - loop * duration, 0.0, duration);
    // In a yoyo of 2 seconds, 3.5 is loop 1 with 1.5 run, so it shows time 0.5.
    return {loop, loopKind == LoopKind::Yoyo && loop % 2 == 1 ? duration - inLoop : inLoop};
}

void Tween::Advance(double seconds) {
    if (forward) return Seek(time + seconds, true);
    if (time - seconds > kTolerance) return Seek(time - seconds, true);
    playing = false;
    Seek(kBeforeStart, true);
    // Playing forward from here then does not wait as if in a delay.
    time = std::max(time, 0.0);
}

void Tween::Seek(double seconds, bool announce) {
    const bool atEnd = seconds >= Length() - kTolerance;
    if (!Alive() || (atEnd && done)) return;
    const bool wasWaiting = !begun || time < 0;
    time = atEnd ? Length() : seconds;
    // Nothing to show while still waiting, but a tween that has just been taken back past its
    // start must show its start value.
    if (time < 0 && wasWaiting) return;

    done = atEnd;
    // Cleared before the calls are made, so that one of them can set the tween playing again.
    if (done) playing = false;
    if (!std::exchange(begun, true)) Begin();
    Show(SpotAt(time), announce);
    if (!announce) return;

    // Any of these calls may have rewound the tween, which then is no longer done.
    stepped.Raise();
    if (done) finished.Raise();
    // Comes last, because killing clears the actions. In a sequence the tween must live on for
    // other loops.
    if (done && !kept && !inSequence) Kill();
}

}  // namespace tamrel
