/*
 * Keeps callbacks by event type and runs those of the type that arrives, while claiming a whole
 * gesture as soon as one step of it has an entry.
 */
#include "engine/ui/events/event_trigger.h"

namespace tamrel {
namespace {

// Maps each step to one type that stands for its gesture. With only a PointerClick entry,
// `Takes(PointerDown)` is true and `Takes(Drag)` is false.
EventType GestureOf(EventType type) {
    using enum EventType;
    if (type == PointerUp || type == PointerClick) return PointerDown;
    if (type == PotentialDrag || type == BeginDrag || type == EndDrag) return Drag;
    if (type == UpdateSelected || type == Deselect || type == Move || type == Submit || type == Cancel) return Select;
    return type;
}

}  // namespace

std::shared_ptr<EventTrigger::Entry> EventTrigger::Add(EventType type, Callback<void(EventData&)> callback) {
    const auto& entry = entries.emplace_back(std::make_shared<Entry>());
    entry->type = type;
    entry->callbacks.Add(std::move(callback));
    return entry;
}

void EventTrigger::Remove(EventType type) {
    std::erase_if(entries, [type](const auto& entry) { return entry && entry->type == type; });
}

bool EventTrigger::Takes(EventType type) const {
    return std::ranges::any_of(
        entries, [type](const auto& entry) { return entry && GestureOf(entry->type) == GestureOf(type); });
}

void EventTrigger::Run(EventType type, EventData& data) {
    // Walks a copy, since a callback may add or remove entries.
    for (const auto& entry : std::vector(entries))
        if (Running() && entry && entry->type == type) entry->callbacks.Raise(data);
}

}  // namespace tamrel
