#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_data.h"

namespace tamrel {

/// Lets callbacks hear the events of its object, without a component class of their own.
class EventTrigger : public Component {
public:
    struct Entry : Shared {
        EventType type = EventType::PointerClick;
        Event<EventData&> callbacks;
    };

    std::vector<std::shared_ptr<Entry>> entries;

    /// Appends an entry that holds the callback.
    std::shared_ptr<Entry> Add(EventType type, Callback<void(EventData&)> callback);
    void Remove(EventType type);
    void Clear() { entries.clear(); }

    /// Whether the event stops here. An entry for any step of a press takes the whole press, and likewise for a drag;
    /// so a trigger that only listens for clicks leaves dragging to the scroll view around it.
    bool Takes(EventType type) const;

    /// Runs the entries of this type in order, for as long as the trigger is running.
    void Run(EventType type, EventData& data);
};

}  // namespace tamrel
