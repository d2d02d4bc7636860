#pragma once

#include "engine/ui/events/event_trigger.h"

namespace tamrel {

/// Lets scripts listen to any object. Each function appends an entry to the object's event trigger, which it adds when
/// there is none.
class EventTriggerAssist final : public EventTrigger {
public:
    using DataCallback = Callback<void(EventData&)>;

    /// `isClear` removes all other entries.
    static void SetEvent(SceneObject& object, EventType type, DataCallback callback, std::optional<bool> isClear);
    static void SetEventBackData(SceneObject& object, EventType type, DataCallback callback);
    static void SetObjEvent(SceneObject& object, EventType type, Callback<void(SceneObject&)> callback);
    static void SetSingleClickEvent(SceneObject& object, EventType type, Action callback);

    /// Replaces the entries of this type. The callback gets null for an event that is not a pointer's.
    static EventTrigger& SetTriggerEvent(SceneObject& object, EventType type, Callback<void(PointerData*)> callback);

    /// An entry's callback that hands on the pointer's data, or null for an event that is not a pointer's.
    static DataCallback ForPointer(Callback<void(PointerData*)> callback);

    /// Reports the movement on both axes: step by step for `dragType` 0, and as a whole at the end for 1. There is one
    /// callback, the latest, for all objects.
    static void SetHorizontalDragEvent(SceneObject& object, int dragType, Callback<void(Vector2)> callback);

    // These add a component at every call.
    static void SetLongPressEvent(SceneObject& object, Action longPressAction, float triggerTime);
    static void SetDropEvent(SceneObject& object, Action dropAction);
};

}  // namespace tamrel
