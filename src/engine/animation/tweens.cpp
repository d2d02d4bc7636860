/*
 * Steps the tweens of one shared list every frame and drops those that are finished with. The
 * Tweens phase advances the fixed kind and then the normal kind; the Late phase advances the late
 * kind and then sweeps. Killing a tween leaves it in the list, and only Sweep takes entries out,
 * which lets the other loops rely on the list not shrinking. The free functions at the end build
 * tweens and add them through Start.
 */
#include "engine/animation/tweens.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace tamrel {
namespace {

class PathTween : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> points, float seconds)
        : Tween(&transform, seconds), transform(transform), points(std::move(points)) {}

private:
    // Puts the current position in front, so `points` is not empty when Show calls back(), even if
    // the caller gave no points. `length` is then the sum of all the legs.
    void Begin() override {
        points.insert(points.begin(), transform->Position());
        for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    }

    void Show(Spot spot, bool) override {
        const float progress = Progress(spot);
        // Progress outside 0 to 1 is held at the ends of the path. The last point is used as it
        // is, free of rounding.
        transform->SetPosition(progress >= 1 ? points.back() : PointAt(std::max(progress, 0.0f) * length));
    }

    // Walks the legs and uses up the distance. For (0,0,0), (3,0,0), (3,4,0) and distance 5, the
    // first leg takes 3, and the 2 left is half of the second leg's 4, which gives (3,2,0). A leg
    // of no length is skipped before the division, as a distance of 0 or more is not less than 0.
    Vector3 PointAt(float distance) const {
        for (size_t i = 1; i < points.size(); ++i) {
            const float leg = glm::distance(points[i - 1], points[i]);
            if (distance < leg) return glm::mix(points[i - 1], points[i], distance / leg);
            distance -= leg;
        }
        return points.back();
    }

    Ref<Transform> transform;
    std::vector<Vector3> points;
    float length = 0;
};

/// Takes the whole fixed steps out of the time that has gathered.
double TakeFixedSteps(double& remainder, double seconds) {
    remainder += seconds;
    // With a step of 0.02, a remainder of 0.015 and 0.03 new seconds make 0.045: 0.04 is returned
    // and 0.005 waits for the next frame.
    const double whole = std::floor(remainder / Engine::kFixedStep) * Engine::kFixedStep;
    remainder -= whole;
    return whole;
}

}  // namespace

Tweens::Tweens(Engine& engine) {
    engine.On(Phase::Tweens).Add([this](const Frame& frame) {
        AdvanceFixed(frame);
        Advance(UpdateKind::Normal, frame.delta, frame.unscaledDelta);
    });
    engine.On(Phase::Late).Add([this](const Frame& frame) {
        Advance(UpdateKind::Late, frame.delta, frame.unscaledDelta);
        Sweep();
    });
}

void Tweens::KillTweensOf(const Object& target) {
    for (const auto& tween : all)
        if (tween->target == &target) tween->Kill();
}

void Tweens::Reset() {
    for (const auto& tween : all) tween->Kill();
}

void Tweens::Advance(UpdateKind kind, double scaled, double unscaled) {
    // Tweens that callbacks add take their first step in the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the tween itself, not to its shared_ptr in the list: a callback that starts a
        // tween can make the vector reallocate, which moves the pointers but not the tweens.
        Tween& tween = *all[i];
        if (tween.update != kind || tween.inSequence || !tween.Playing()) continue;
        // A tween whose step fails is killed, so that it does not fail again in every frame.
        if (!Guarded([&] { tween.Advance(tween.unscaled ? unscaled : scaled); })) tween.Kill();
    }
}

void Tweens::AdvanceFixed(const Frame& frame) {
    // Each clock keeps its own remainder, as they can run at different rates. Several whole steps
    // reach a tween as one longer advance.
    const double scaled = TakeFixedSteps(scaledRemainder, frame.delta);
    const double unscaled = TakeFixedSteps(unscaledRemainder, frame.unscaledDelta);
    if (scaled > 0 || unscaled > 0) Advance(UpdateKind::Fixed, scaled, unscaled);
}

void Tweens::Sweep() {
    // A playing tween stays without any other holder. A plain `Tween&` does not raise use_count,
    // so whoever wants to keep a paused tween needs a shared_ptr to it.
    std::erase_if(all, [](const std::shared_ptr<Tween>& tween) {
        // Nobody is left who could start a paused tween that only this list holds.
        if (tween->Alive() && (tween->playing || tween.use_count() > 1)) return false;
        tween->Kill();
        return true;
    });
}

// The starting position is read at the tween's first step, not here, so movement during a delay is
// taken into account.
Tween& MoveTo(Transform& transform, Vector3 position, float seconds) {
    return Animate(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween& LocalMoveTo(Transform& transform, Vector3 position, float seconds) {
    return Animate(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween& ScaleTo(Transform& transform, Vector3 scale, float seconds) {
    return Animate(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween& MoveAlong(Transform& transform, std::vector<Vector3> points, float seconds) {
    return Service<Tweens>().Start<PathTween>(transform, std::move(points), seconds);
}

Sequence& NewSequence(Object* target) {
    return Service<Tweens>().Start<Sequence>(target);
}

}  // namespace tamrel
