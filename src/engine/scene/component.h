#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/function_ref.h"
#include "engine/object/object.h"
#include "engine/scene/frame.h"
#include "engine/scene/routine.h"

namespace tamrel {

class SceneObject;
class Transform;
struct Task;

/// A behaviour on a scene object. A subclass overrides the callbacks that it needs, and pays for no others.
/// Its constructor runs before it has an object, and its settings are applied before `Awake`, also in templates, which
/// never wake. A failure in a callback is logged with the object's path, and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    std::string Label() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);

    /// True from just before `OnEnable` until just before `OnDisable`.
    bool Running() const { return running; }

    /// Runs the routine up to its first wait, and gives a number for `StopRoutine`. Routines end when the object turns
    /// inactive or the component is destroyed; starting one on an inactive object is an error.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    /// Delayed calls, in game time. They go on while the object is inactive, and end with the component.
    void CallAfter(std::string_view name, double seconds, Action action);
    void CallRepeating(std::string_view name, double firstAfter, double interval, Action action);
    void CancelCalls(std::string_view name);

    /// Runs `work` as one of this component's callbacks: a failure is logged with the object's path.
    void Guard(FunctionRef<void()> work) const;

protected:
    Component() = default;
    void Dispose() override;

    /// Once, when the object is first active in a scene, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before its first per-frame callback.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Only on a component that woke. Everything that is being destroyed with it can still be used.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    /// The object or one above it has a new parent. Like the next, only on a component that woke. This body tells its
    /// object that the component does not listen, which is why an override must not call it.
    virtual void OnParentChanged();

    /// The object has gained or lost a child, or its children have changed their order.
    virtual void OnChildrenChanged() {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class Scheduler;

    enum TickKind { kFixedTick, kTick, kLateTick, kTickKinds };
    static constexpr int kUnlisted = -1;

    // These bodies take the component off their list for good, which is why an override must not call them.
    virtual void FixedTick(const Frame& frame);
    virtual void Tick(const Frame& frame);
    virtual void LateTick(const Frame& frame);
    void Lack(TickKind kind);

    /// Brings the callbacks in line with the flags. Safe to call at any time, also from inside a callback.
    void Synchronise();
    void Finish();
    int StartTask(Routine routine, std::string_view callName);
    void StopTasks(FunctionRef<bool(const Task&)> matches);

    SceneObject* owner = nullptr;
    Object* (*createAnother)() = nullptr;
    std::vector<std::shared_ptr<Task>> tasks;
    std::array<int, kTickKinds> places{kUnlisted, kUnlisted, kUnlisted};
    std::array<bool, kTickKinds> lacks{};
    bool enabled = true;
    bool awake = false;
    bool waking = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    bool deafToParentChanges = false;
};

}  // namespace tamrel
