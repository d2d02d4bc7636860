/*
 * Attaches callbacks to scene objects from code. Most functions get or add the object's
 * EventTrigger and put a listener on it, wrapped to suit the arguments that the callback takes.
 * Long presses and drops use components of their own. Drags share one state across all objects:
 * BeginDrag stores the start, and ReportDrag turns it into a movement.
 */
#include "widgets/events/event_trigger_assist.h"

#include "engine/scene/engine.h"
#include "widgets/events/pointer_triggers.h"
#include "widgets/events/press_events.h"

namespace tamrel {
namespace {

// The values of `dragType`; with another one the start is recorded but no movement is reported.
constexpr int kDragInSteps = 0, kDragAsWhole = 1;

struct SharedDrag {
    Vector2 startPoint;
    Callback<void(Vector2)> callback;
};

EventTrigger& TriggerOf(SceneObject& object) {
    return object.GetOrAddComponent<EventTrigger>();
}

Vector2 PositionOf(EventData& data) {
    // The cast is to a reference, so an event without pointer data throws std::bad_cast.
    return dynamic_cast<PointerData&>(data).position;
}

void BeginDrag(EventData& data) {
    Service<SharedDrag>().startPoint = PositionOf(data);
}

void ReportDrag(EventData& data) {
    SharedDrag& drag = Service<SharedDrag>();
    // The start moves on with every report. From 100, drags to 110 and 125 report 10 and then 15;
    // when only the end of the drag reports, it gives 25.
    const Vector2 start = std::exchange(drag.startPoint, PositionOf(data));
    if (drag.callback) drag.callback(drag.startPoint - start);
}

}  // namespace

void EventTriggerAssist::SetEvent(SceneObject& object, EventType type, DataCallback callback,
                                  std::optional<bool> isClear) {
    // No value counts as false, which keeps the listeners that are there.
    if (isClear.value_or(false)) TriggerOf(object).Clear();
    TriggerOf(object).Add(type, std::move(callback));
}

void EventTriggerAssist::SetEventBackData(SceneObject& object, EventType type, DataCallback callback) {
    TriggerOf(object).Add(type, std::move(callback));
}

void EventTriggerAssist::SetObjEvent(SceneObject& object, EventType type, Callback<void(SceneObject&)> callback) {
    // The object is held as a Ref and tested on each event, so the callback is not run once the
    // object is gone.
    TriggerOf(object).Add(type, [callback = std::move(callback), object = Ref(object)](EventData&) {
        if (callback && object) callback(*object);
    });
}

void EventTriggerAssist::SetSingleClickEvent(SceneObject& object, EventType type, Action callback) {
    TriggerOf(object).Add(type, [callback = std::move(callback)](EventData&) {
        if (callback) callback();
    });
}

EventTrigger& EventTriggerAssist::SetTriggerEvent(SceneObject& object, EventType type,
                                                  Callback<void(PointerData*)> callback) {
    EventTrigger& trigger = TriggerOf(object);
    // Unlike the other setters, this one replaces: earlier listeners for the type go, and those
    // for other types stay.
    trigger.Remove(type);
    trigger.Add(type, ForPointer(std::move(callback)));
    return trigger;
}

EventTriggerAssist::DataCallback EventTriggerAssist::ForPointer(Callback<void(PointerData*)> callback) {
    return [callback = std::move(callback)](EventData& data) {
        // The cast is to a pointer, so an event of another kind reaches the callback as null,
        // which it has to expect.
        if (callback) callback(dynamic_cast<PointerData*>(&data));
    };
}

void EventTriggerAssist::SetHorizontalDragEvent(SceneObject& object, int dragType, Callback<void(Vector2)> callback) {
    // There is one callback for all objects, so the latest call decides who hears of every drag
    // set up here.
    Service<SharedDrag>().callback = std::move(callback);
    TriggerOf(object).Add(EventType::BeginDrag, &BeginDrag);
    if (dragType == kDragInSteps) TriggerOf(object).Add(EventType::Drag, &ReportDrag);
    if (dragType == kDragAsWhole) TriggerOf(object).Add(EventType::EndDrag, &ReportDrag);
}

void EventTriggerAssist::SetLongPressEvent(SceneObject& object, Action longPressAction, float triggerTime) {
    auto& trigger = object.AddComponent<LongPressEventTrigger>();
    // The threshold and the action are set after the component has been added, so they are not yet
    // there while it is being created.
    trigger.durationThreshold = triggerTime;
    trigger.longPressAction = std::move(longPressAction);
}

void EventTriggerAssist::SetDropEvent(SceneObject& object, Action dropAction) {
    object.AddComponent<DropTrigger>().dropAction = std::move(dropAction);
}

}  // namespace tamrel
