#include "devtools/preview/event_trigger_assist_test.h"

#include "engine/scene/scene_object.h"

namespace tamrel {

void EventTriggerAssistTest::SetEvent(SceneObject& object, EventType type, Callback<void(EventData&)> callback,
                                      bool isClear) {
    auto& trigger = object.GetOrAddComponent<EventTrigger>();
    if (isClear) trigger.Clear();
    trigger.Add(type, std::move(callback));
}

void EventTriggerAssistTest::SetEvent(SceneObject& object, EventType type, Callback<void(SceneObject&)> callback) {
    SetEventBackData(object, type, [callback = std::move(callback), object = Ref(object)](EventData&) {
        if (callback && object) callback(*object);
    });
}

void EventTriggerAssistTest::SetEventBackData(SceneObject& object, EventType type,
                                              Callback<void(EventData&)> callback) {
    SetEvent(object, type, std::move(callback), false);
}

EventTrigger& EventTriggerAssistTest::SetTriggerEvent(SceneObject& object, EventType type,
                                                      Callback<void(PointerData*)> callback) {
    SetEventBackData(object, type, [callback = std::move(callback)](EventData& data) {
        if (callback) callback(dynamic_cast<PointerData*>(&data));
    });
    return *object.GetComponent<EventTrigger>();
}

}  // namespace tamrel
