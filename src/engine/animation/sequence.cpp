/*
 * Plays its steps by seeking each to the sequence's own time, less the step's start and delay.
 * Adding a step extends the duration, which is where the next one begins. Callbacks of a step may
 * seek the sequence again, so a move that has been overtaken stops early.
 */
#include "engine/animation/sequence.h"

namespace tamrel {
namespace {

constexpr int kDeepestNesting = 32;

class Interval : public Tween {
public:
    explicit Interval(float seconds) : Tween(nullptr, seconds) {}

private:
    void Show(Spot, bool) override {}
};

}  // namespace

Sequence& Sequence::Then(Tween& tween) {
    return Add(duration, tween);
}

Sequence& Sequence::Alongside(Tween& tween) {
    return Add(steps.empty() ? 0 : steps.back().start, tween);
}

Sequence& Sequence::ThenWait(float seconds) {
    return Then(*std::make_shared<Interval>(seconds));
}

Sequence& Sequence::ThenCall(Action action) {
    return Then(std::make_shared<Interval>(0)->WhenDone(std::move(action)));
}

Sequence& Sequence::Add(double start, Tween& tween) {
    if (!Alive()) return *this;
    if (begun || inSequence) throw Error("a sequence cannot be added to once it has begun or is in another");
    if (&tween == this || tween.begun || tween.inSequence || tween.loops == kForever)
        throw Error("a tween that has begun, never ends or is in a sequence already cannot join one");
    if (const auto* inner = dynamic_cast<const Sequence*>(&tween)) {
        if (inner->depth >= kDeepestNesting) throw Error("sequences nest at most {} deep", kDeepestNesting);
        depth = std::max(depth, inner->depth + 1);
    }
    // From now on the tween survives being done, so that it can be played back or looped.
    tween.inSequence = true;
    steps.push_back({start, Share(tween)});
    // After a step of 2 seconds, one added alongside with a delay of 1 and a length of 3 makes
    // this 0 + 1 + 3 = 4.
    duration = std::max(duration, start + tween.delay + tween.Length());
    return *this;
}

void Sequence::Show(Spot spot, bool announce) {
    const int lastLoop = std::exchange(shown.loop, spot.loop);
    if (spot.loop > lastLoop) {
        // The loop that was left still gets its last values and calls.
        const bool yoyo = loopKind == LoopKind::Yoyo;
        if (!MoveSteps(yoyo && lastLoop % 2 == 1 ? kBeforeStart : duration, announce)) return;
        // Silently takes the steps back to before their start, so that they can run and make their
        // calls again.
        if (!yoyo) MoveSteps(kBeforeStart, false);
    }
    // Stepping back into an earlier loop can move its steps forward, for which no calls must be
    // made.
    MoveSteps(spot.time, announce && spot.loop >= lastLoop);
}

void Sequence::OnKill() {
    for (const Step& step : steps) step.tween->Kill();
}

bool Sequence::MoveSteps(double to, bool announce) {
    // Of two steps that change the same value, the one nearer to `to` must write last.
    const bool backwards = to < std::exchange(shown.time, to);
    const int move = ++moves;
    // A callback that moves the sequence raises `moves`, and the rest of this pass would undo its
    // work.
    for (size_t i = 0; i < steps.size() && move == moves; ++i) {
        const Step& step = steps[backwards ? steps.size() - 1 - i : i];
        step.tween->Seek(to - step.start - step.tween->delay, announce);
    }
    return move == moves;
}

}  // namespace tamrel
