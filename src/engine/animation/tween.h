#pragma once

#include "base/event.h"
#include "engine/animation/ease.h"
#include "engine/object/object.h"

namespace tamrel {

enum class LoopKind {
    Restart,
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// When a tween moves: after the per-frame callbacks, after the late ones, or in whole fixed steps.
enum class UpdateKind { Normal, Late, Fixed };

/// A change over time; "tweens.h" makes them. A tween plays from the moment it is made, takes its start value at its
/// first step, and dies when it is done or its target is destroyed. Every call on a dead tween does nothing.
/// To use one after the current call, keep `Share(tween)`.
class Tween : public Shared {
public:
    static constexpr int kForever = -1;

    Tween& WithEase(Ease to);
    Tween& WithDelay(float seconds);

    /// `count` is the number of runs in all, or `kForever`.
    Tween& WithLoops(int count, LoopKind kind = LoopKind::Restart);
    Tween& WithUpdate(UpdateKind kind);

    /// Ignores the engine's time scale.
    Tween& InUnscaledTime();

    /// Stays alive when it is done, so that it can be played again.
    Tween& KeepWhenDone();

    Tween& AfterEachStep(Action action);
    Tween& WhenDone(Action action);

    /// Goes on in the direction that it last had.
    Tween& Play();
    Tween& Pause();
    Tween& PlayForward();

    /// Runs back from where it is, and pauses at the start.
    Tween& PlayBackward();

    /// Shows the start value, and pauses there.
    Tween& Rewind();

    /// Jumps to the end as though it had got there by itself. An endless tween has none.
    void Finish();

    /// Stops for good, where it is.
    void Kill();

    bool Alive() const { return !killed && (!hasTarget || target); }
    bool Playing() const { return playing && Alive(); }

protected:
    /// A point in one of the loops. A negative time lies before the start, which matters to a tween of no duration.
    struct Spot {
        int loop = 0;
        double time = -1;
    };

    static constexpr double kBeforeStart = -1;

    Tween(Object* target, float seconds);

    /// Once, before the first `Show`.
    virtual void Begin() {}
    virtual void Show(Spot spot, bool announce) = 0;
    virtual void OnKill() {}

    /// 0 at the start value and 1 at the end value; beyond them with an ease that overshoots or an incremental loop.
    float Progress(Spot spot) const;

private:
    friend class Sequence;
    friend class Tweens;

    double Length() const;
    Spot SpotAt(double seconds) const;
    void Advance(double seconds);

    /// Callbacks run only when `announce` is set.
    void Seek(double seconds, bool announce);
    Tween& Run(bool forwards);

    Ref<Object> target;
    Event<> stepped, finished;
    double duration;  ///< Of one loop.
    double delay = 0;
    double time = 0;  ///< Since the end of the delay.
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    UpdateKind update = UpdateKind::Normal;
    Ease ease = Ease::Unset;
    bool hasTarget;
    bool unscaled = false, kept = false, inSequence = false;
    bool playing = true, forward = true;
    bool begun = false, done = false, killed = false;
};

}  // namespace tamrel
