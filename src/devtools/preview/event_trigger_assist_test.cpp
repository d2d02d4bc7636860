/*
 * Forwards registrations to EventTriggerAssist, so that the preview code hooks up its events
 * through one class. The overloads differ in what the callback receives: the event's data, the
 * object, or pointer data.
 */
#include "devtools/preview/event_trigger_assist_test.h"

#include "engine/scene/scene_object.h"
#include "widgets/events/event_trigger_assist.h"

namespace tamrel {

void EventTriggerAssistTest::SetEvent(SceneObject& object, EventType type, Callback<void(EventData&)> callback,
                                      bool isClear) {
    EventTriggerAssist::SetEvent(object, type, std::move(callback), isClear);
}

void EventTriggerAssistTest::SetEvent(SceneObject& object, EventType type, Callback<void(SceneObject&)> callback) {
    EventTriggerAssist::SetObjEvent(object, type, std::move(callback));
}

void EventTriggerAssistTest::SetEventBackData(SceneObject& object, EventType type,
                                              Callback<void(EventData&)> callback) {
    EventTriggerAssist::SetEventBackData(object, type, std::move(callback));
}

EventTrigger& EventTriggerAssistTest::SetTriggerEvent(SceneObject& object, EventType type,
                                                      Callback<void(PointerData*)> callback) {
    // ForPointer wraps the callback into one that takes EventData, the form SetEventBackData
    // accepts.
    EventTriggerAssist::SetEventBackData(object, type, EventTriggerAssist::ForPointer(std::move(callback)));
    // The dereference relies on the call above, which leaves an event trigger on the object.
    return *object.GetComponent<EventTrigger>();
}

}  // namespace tamrel
