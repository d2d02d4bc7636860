#pragma once

#include "engine/animation/tween.h"

namespace tamrel {

/// Tweens, pauses and calls on one time line, played as a single tween. Each keeps its own ease, delay and loops;
/// the sequence itself has no ease, and restarts where another tween would loop incrementally.
/// Adding to a sequence that has begun or is itself in a sequence is an error.
class Sequence : public Tween {
public:
    explicit Sequence(Object* target) : Tween(target, 0) {}

    /// Starts the tween when all that came before has ended. From here on the sequence alone moves it.
    Sequence& Then(Tween& tween);

    /// Starts the tween together with the one added last.
    Sequence& Alongside(Tween& tween);

    Sequence& ThenWait(float seconds);

    /// The call is made whenever the sequence passes this point going forward.
    Sequence& ThenCall(Action action);

private:
    struct Step {
        double start = 0;
        std::shared_ptr<Tween> tween;
    };

    Sequence& Add(double start, Tween& tween);
    void Show(Spot spot, bool announce) override;
    void OnKill() override;

    /// False when a callback has moved the sequence elsewhere meanwhile.
    bool MoveSteps(double to, bool announce);

    std::vector<Step> steps;
    Spot shown;
    int moves = 0;
    int depth = 0;
};

}  // namespace tamrel
