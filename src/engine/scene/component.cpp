/*
 * Carries a component through its life: waking, running, stopping and the end. Synchronise
 * compares the wanted state with the current one and makes the callbacks that lie between them.
 * Routines and delayed calls share one task list, told apart by the call's name, and the Scheduler
 * steps them.
 */
#include "engine/scene/component.h"

#include "engine/object/type_info.h"
#include "engine/scene/edit_mode.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace tamrel {
namespace {

int lastTaskId = 0;

Routine CallOnce(double seconds, Action action) {
    co_await Wait::Seconds(seconds);
    action();
}

// With an interval of 1, a call due at 5.0 but made at 5.3 is followed by one due at 6.0. If it is
// made at 7.5, the next is due at 7.5 and the missed ones are dropped. A call that throws is
// logged, and the series goes on.
Routine CallForEver(const Component* owner, double firstAfter, double interval, Action action) {
    // Counted from when each call was due, so that lateness does not add up.
    for (double due = CurrentFrame().time + firstAfter;; due = std::max(due + interval, CurrentFrame().time)) {
        co_await Wait::Seconds(due - CurrentFrame().time);
        owner->Guard(action);
    }
}

bool MayWake(const Component& component) {
    const EditMode* editMode = Engine::FindService<EditMode>();
    return !editMode || editMode->wakes(component);
}

}  // namespace

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

std::string Component::Label() const {
    return owner->name;
}

void Component::Guard(FunctionRef<void()> work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        LogError("object \"{}\": {}: {}", owner->Path(), Type()->name, failure.what());
    }
}

void Component::SetEnabled(bool on) {
    enabled = on;
    if (owner) Synchronise();
}

// Awake may itself change the enabled state and come back here; `waking` turns that call away, and
// the outer one then acts on whatever Awake left. `running` changes before its callback, so a
// nested call sees the new state and OnEnable and OnDisable alternate. Disabling alone leaves
// routines going; an inactive owner stops them, but not named calls.
void Component::Synchronise() {
    if (waking || (!awake && !MayWake(*this))) return;
    if (!awake && !finished && owner->ActiveInHierarchy()) {
        awake = waking = true;
        Guard([&] { Awake(); });
        waking = false;
    }
    if (!owner->ActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = enabled && !finished && owner->ActiveInHierarchy();
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) {
        Service<Scheduler>().Enlist(*this);
        Guard([&] { OnEnable(); });
    } else {
        Service<Scheduler>().Delist(*this);
        Guard([&] { OnDisable(); });
    }
}

// Setting `finished` first makes Synchronise switch the component off, so OnDisable comes before
// OnDestroy. One that never woke gets no OnDestroy.
void Component::Finish() {
    if (std::exchange(finished, true)) return;
    Synchronise();
    if (awake) Guard([&] { OnDestroy(); });
    StopTasks([](const Task&) { return true; });
}

void Component::Dispose() {
    if (finished) return;
    Finish();
    std::erase(owner->components, this);
    Retire();
}

void Component::OnParentChanged() {
    deafToParentChanges = true;
}

void Component::FixedTick(const Frame&) {
    Lack(kFixedTick);
}

void Component::Tick(const Frame&) {
    Lack(kTick);
}

void Component::LateTick(const Frame&) {
    Lack(kLateTick);
}

// Reached when a subclass has no such tick of its own, so the empty call is made once and then
// dropped. An override must not call the base version, or it is delisted too.
void Component::Lack(TickKind kind) {
    lacks[kind] = true;
    Service<Scheduler>().Delist(*this, kind);
}

int Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy()) throw Error("a routine cannot start on \"{}\", which is inactive", owner->Path());
    return StartTask(std::move(routine), {});
}

// Ids start at 1, so 0 means that nothing was started. The task is listed before its first step,
// so that the routine can already be found and stopped during it.
int Component::StartTask(Routine routine, std::string_view callName) {
    if (finished) return 0;
    const auto task = std::make_shared<Task>(Task{this, ++lastTaskId, std::string(callName), std::move(routine)});
    tasks.push_back(task);
    Service<Scheduler>().Step(task);
    return task->id;
}

void Component::StopTasks(FunctionRef<bool(const Task&)> matches) {
    // Ending a routine runs its locals' destructors, which may come back here: let go only once the list is whole.
    std::vector<std::shared_ptr<Task>> stopped;
    for (const auto& task : tasks)
        if (matches(*task)) Scheduler::Stop(*stopped.emplace_back(task));
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

void Component::StopRoutine(int id) {
    StopTasks([&](const Task& task) { return task.id == id; });
}

void Component::StopAllRoutines() {
    StopTasks([](const Task& task) { return task.callName.empty(); });
}

// The name must not be empty, or the call counts as a routine and StopAllRoutines ends it.
void Component::CallAfter(std::string_view name, double seconds, Action action) {
    StartTask(CallOnce(seconds, std::move(action)), name);
}

void Component::CallRepeating(std::string_view name, double firstAfter, double interval, Action action) {
    StartTask(CallForEver(this, firstAfter, interval, std::move(action)), name);
}

void Component::CancelCalls(std::string_view name) {
    StopTasks([&](const Task& task) { return task.callName == name; });
}

}  // namespace tamrel
