#pragma once

#include <functional>

#include "base/geometry.h"
#include "engine/animation/sequence.h"
#include "engine/scene/engine.h"

namespace tamrel {

class Transform;

/// The service that moves every living tween.
class Tweens {
public:
    explicit Tweens(Engine& engine);

    template <class T, class... Args>
    T& Start(Args&&... args) {
        return static_cast<T&>(*all.emplace_back(std::make_shared<T>(std::forward<Args>(args)...)));
    }

    void KillTweensOf(const Object& target);

    /// Kills every tween. New ones can be made at once.
    void Reset();

private:
    void Advance(UpdateKind kind, double scaled, double unscaled);
    void AdvanceFixed(const Frame& frame);
    void Sweep();

    std::vector<std::shared_ptr<Tween>> all;
    double scaledRemainder = 0, unscaledRemainder = 0;
};

/// Brings a number, a vector or a colour from what `get` gives at the first step to `end`.
template <class Value, class Get, class Set>
class ValueTween : public Tween {
public:
    ValueTween(Object* target, Get get, Set set, Value end, float seconds)
        : Tween(target, seconds), get(std::move(get)), set(std::move(set)), end(end) {}

private:
    void Begin() override { start = get(); }

    void Show(Spot spot, bool) override {
        const float progress = Progress(spot);
        set(progress == 1 ? end : start + (end - start) * progress);
    }

    Get get;
    Set set;
    Value start{}, end;
};

/// Tweens any value. Neither function is called once the target, if there is one, is destroyed.
template <class Value, class Get, class Set>
Tween& AnimateValue(Object* target, Get get, Set set, Value end, float seconds) {
    return Service<Tweens>().Start<ValueTween<Value, Get, Set>>(target, std::move(get), std::move(set), end, seconds);
}

/// Tweens a property of an object: `Animate(image, &Image::Fill, &Image::SetFill, 0.5f, seconds)`.
template <class Target, class Get, class Set, class Value>
Tween& Animate(Target& target, Get get, Set set, Value end, float seconds) {
    const Ref<Target> owner = target;
    return AnimateValue(
        &target, [owner, get] { return std::invoke(get, *owner); },
        [owner, set](Value value) { std::invoke(set, *owner, value); }, end, seconds);
}

/// Tweens the alpha of a colour property, and leaves its other channels to whoever else changes them.
template <class Target, class Get, class Set>
Tween& AnimateAlpha(Target& target, Get get, Set set, float end, float seconds) {
    const auto setAlpha = [get, set](Target& owner, float alpha) {
        auto color = std::invoke(get, owner);
        color.a = alpha;
        std::invoke(set, owner, color);
    };
    return Animate(
        target, [get](Target& owner) { return std::invoke(get, owner).a; }, setAlpha, end, seconds);
}

Tween& MoveTo(Transform& transform, Vector3 position, float seconds);
Tween& LocalMoveTo(Transform& transform, Vector3 position, float seconds);
Tween& ScaleTo(Transform& transform, Vector3 scale, float seconds);

/// From where it is through each point of the world in turn, in straight lines. Progress is by distance.
Tween& MoveAlong(Transform& transform, std::vector<Vector3> points, float seconds);

Sequence& NewSequence(Object* target = nullptr);

}  // namespace tamrel
