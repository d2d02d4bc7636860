#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace tamrel {

struct Task;
using TaskQueue = std::multimap<double, std::shared_ptr<Task>>;

/// A routine or a delayed call of one component.
struct Task {
    Component* owner;  ///< Null once the task has been stopped.
    int id;
    std::string callName;  ///< Empty for a routine.
    Routine routine;
    TaskQueue* queue = nullptr;  ///< Where it is waiting, if it is.
    TaskQueue::iterator place{};
    int64_t filedInFrame = 0;
};

/// Knows which components want which part of the frame, so that a frame visits no others.
class Scheduler {
public:
    void Enlist(Component& component);
    void Delist(Component& component);
    void Delist(Component& component, Component::TickKind kind);

    void RunStarts();
    void RunTicks(Component::TickKind kind, const Frame& frame);

    /// Runs the task up to its next wait, and files it there.
    void Step(const std::shared_ptr<Task>& task);
    void RunDue(Wait::Kind kind);
    static void Stop(Task& task);

    void DestroyAt(double time, Object& object) { doomed.emplace(time, object); }
    void DestroyDue(double now);

private:
    struct TickList {
        std::vector<Component*> entries;  ///< Null where one has left.
        bool hasGaps = false;
    };

    void CloseGaps(Component::TickKind kind);

    std::deque<Ref<Component>> starting;
    std::array<TickList, Component::kTickKinds> lists;
    std::array<TaskQueue, static_cast<size_t>(Wait::Kind::Count)> queues;
    std::vector<std::shared_ptr<Task>> due;
    std::multimap<double, Ref<Object>> doomed;
};

}  // namespace tamrel
