/*
 * Runs the shares that components have in a frame: starts, ticks, waiting tasks and timed
 * destruction. A component that has not started goes to the start queue first, and RunStarts then
 * enlists it for its ticks. Leaving a tick list only blanks the entry, so callbacks may come and
 * go during a pass, and the gaps are closed before the next one. A task waits in the queue of its
 * kind, ordered by due time; RunDue takes it out and Step files it again until it is done or
 * stopped.
 */
#include "engine/scene/scheduler.h"

#include "base/log.h"

namespace tamrel {
namespace {

// Sixty steps of 1/60 must reach one second, however they were rounded.
constexpr double kTolerance = 1e-6;

double Now(Wait::Kind kind) {
    return kind == Wait::Kind::UnscaledTime ? CurrentFrame().unscaledTime : CurrentFrame().time;
}

}  // namespace

void Scheduler::Enlist(Component& component) {
    if (!component.started) return starting.push_back(component);
    for (size_t kind = 0; kind < lists.size(); ++kind) {
        // An entry that already has a place is passed over, so enlisting twice does no harm.
        if (component.lacks[kind] || component.places[kind] != Component::kUnlisted) continue;
        component.places[kind] = static_cast<int>(lists[kind].entries.size());
        lists[kind].entries.push_back(&component);
    }
}

void Scheduler::Delist(Component& component) {
    for (const auto kind : {Component::kFixedTick, Component::kTick, Component::kLateTick}) Delist(component, kind);
}

void Scheduler::Delist(Component& component, Component::TickKind kind) {
    const int place = std::exchange(component.places[kind], Component::kUnlisted);
    if (place == Component::kUnlisted) return;
    // Erasing here would shift the entries under a running pass and falsify the places of those
    // behind.
    lists[kind].entries[place] = nullptr;
    lists[kind].hasGaps = true;
}

void Scheduler::RunStarts() {
    while (!starting.empty()) {
        Component* component = starting.front();
        starting.pop_front();
        // Since it was queued, the component may have gone, stopped running, or been started
        // through an earlier entry.
        if (!component || !component->running || component->started) continue;
        // Set before Enlist, which would otherwise queue it again. Enlisting precedes Start so
        // that a Delist from inside Start finds the places to clear.
        component->started = true;
        Enlist(*component);
        component->Guard([&] { component->Start(); });
    }
}

void Scheduler::RunTicks(Component::TickKind kind, const Frame& frame) {
    constexpr void (Component::*kCallbacks[])(const Frame&) = {&Component::FixedTick, &Component::Tick,
                                                               &Component::LateTick};
    // g++ 12 miscompiles a call straight through an element of this array when it checks the index.
    const auto callback = kCallbacks[kind];
    // Starts come before the end of the list is taken, so a component that starts now also ticks
    // in this pass.
    RunStarts();
    CloseGaps(kind);
    // By index and up to the present end: whatever joins during the pass waits for the next one.
    const std::vector<Component*>& entries = lists[kind].entries;
    for (size_t i = 0, end = entries.size(); i < end; ++i)
        if (Component* component = entries[i]) component->Guard([&] { (component->*callback)(frame); });
}

void Scheduler::CloseGaps(Component::TickKind kind) {
    TickList& list = lists[kind];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.entries, nullptr);
    // Each place must again equal the index: in A, null, B the place of B goes from 2 to 1.
    for (int place = 0; Component * component : list.entries) component->places[kind] = place++;
}

void Scheduler::Step(const std::shared_ptr<Task>& task) {
    task->owner->Guard([&] { task->routine.Resume(); });
    // The routine may have stopped its own task while it ran, and must then not be filed again.
    if (!task->owner) return;
    if (task->routine.Done()) return task->owner->StopRoutine(task->id);

    const Wait wait = task->routine.Awaited();
    task->queue = &queues[static_cast<size_t>(wait.kind)];
    task->place = task->queue->emplace(Now(wait.kind) + std::max(0.0, wait.seconds), task);
    task->filedInFrame = CurrentFrame().number;
}

void Scheduler::RunDue(Wait::Kind kind) {
    const bool waitsForLaterFrame = kind == Wait::Kind::GameTime || kind == Wait::Kind::UnscaledTime;
    TaskQueue& queue = queues[static_cast<size_t>(kind)];
    // The queue is sorted, so the walk ends at the first task that is not due. With a due time of
    // 2.0, a clock at 1.9999995 is near enough. Due tasks are gathered first because running them
    // files new ones in this same queue; a timed wait of zero seconds thus resumes in the next
    // frame, not in this one.
    for (auto next = queue.begin(); next != queue.end() && next->first <= Now(kind) + kTolerance; ++next)
        if (!waitsForLaterFrame || next->second->filedInFrame != CurrentFrame().number) due.push_back(next->second);

    for (const auto& task : due) {
        // An earlier task of this pass may have stopped this one, which has then left its queue
        // already.
        if (!task->owner) continue;
        std::exchange(task->queue, nullptr)->erase(task->place);
        Step(task);
    }
    due.clear();
}

void Scheduler::Stop(Task& task) {
    task.owner = nullptr;
    if (task.queue) std::exchange(task.queue, nullptr)->erase(task.place);
}

void Scheduler::DestroyDue(double now) {
    // The entry leaves the map before Destroy runs, so callbacks may add others, and one that is
    // already due is taken by this same loop.
    while (!doomed.empty() && doomed.begin()->first <= now + kTolerance)
        Guarded([&] { Destroy(doomed.extract(doomed.begin()).mapped()); });
}

}  // namespace tamrel
