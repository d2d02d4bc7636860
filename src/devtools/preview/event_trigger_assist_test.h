#pragma once

#include "engine/ui/events/event_trigger.h"

namespace tamrel {

/// Appends entries to an object's event trigger, which is added when there is none. Only `isClear` removes any.
class EventTriggerAssistTest : public EventTrigger {
public:
    static void SetEvent(SceneObject& object, EventType type, Callback<void(EventData&)> callback, bool isClear);
    static void SetEvent(SceneObject& object, EventType type, Callback<void(SceneObject&)> callback);
    static void SetEventBackData(SceneObject& object, EventType type, Callback<void(EventData&)> callback);

    /// The callback gets null for an event that is not a pointer's.
    static EventTrigger& SetTriggerEvent(SceneObject& object, EventType type, Callback<void(PointerData*)> callback);
};

}  // namespace tamrel
