/*
 * Describes the event classes to the type registry, so that scripts can read event data, fill
 * event triggers and ask the event system. Most entries bind members directly. The static
 * `EventSystem` entry goes through small functions instead, which fetch the service when a script
 * calls them.
 */
#include "engine/ui/types.h"

#include "engine/object/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycast.h"

namespace tamrel {
namespace {

// Each name is paired with its value, so the order of this list is free, unlike that of the route
// table for delivery. A new event type has no script name until it is added here.
void RegisterEventData(Registry& types) {
    using enum EventType;
    // clang-format off
    types.Enum<EventType>("EventType", {
        {"PointerEnter", PointerEnter}, {"PointerExit", PointerExit}, {"PointerDown", PointerDown},
        {"PointerUp", PointerUp}, {"PointerClick", PointerClick}, {"Drag", Drag}, {"Drop", Drop}, {"Scroll", Scroll},
        {"UpdateSelected", UpdateSelected}, {"Select", Select}, {"Deselect", Deselect}, {"Move", Move},
        {"PotentialDrag", PotentialDrag}, {"BeginDrag", BeginDrag}, {"EndDrag", EndDrag}, {"Submit", Submit},
        {"Cancel", Cancel}});
    // clang-format on
    types.Enum<PointerButton>(
        "PointerButton",
        {{"Left", PointerButton::Left}, {"Right", PointerButton::Right}, {"Middle", PointerButton::Middle}});

    // Three pointer properties go without this flag and so stay open to scripts: `position`,
    // `clicked` and `useDragThreshold`.
    constexpr Scripts kReadOnly = Scripts::ReadOnly;
    types.Class<EventData>("EventData").Property("direction", &EventData::direction, kReadOnly);
    types.Class<PointerData, EventData>("PointerData")
        .Constructor<>()
        .Property("pointerId", &PointerData::pointerId, kReadOnly)
        .Property("button", &PointerData::button, kReadOnly)
        .Property("position", &PointerData::position)
        .Property("delta", &PointerData::delta, kReadOnly)
        .Property("pressPosition", &PointerData::pressPosition, kReadOnly)
        .Property("scrollDelta", &PointerData::scrollDelta, kReadOnly)
        .Property("hovered", &PointerData::hovered, kReadOnly)
        .Property("pressed", &PointerData::pressed, kReadOnly)
        .Property("dragged", &PointerData::dragged, kReadOnly)
        .Property("clicked", &PointerData::clicked)
        .Property("camera", &PointerData::camera, kReadOnly)
        .Property("pressCamera", &PointerData::pressCamera, kReadOnly)
        .Property("dragging", &PointerData::dragging, kReadOnly)
        .Property("useDragThreshold", &PointerData::useDragThreshold)
        .Property("clickCount", &PointerData::clickCount, kReadOnly);
}

// Looked up at each call, so registering the types needs no event system yet and no reference to
// one is kept.
EventSystem& Events() {
    return Service<EventSystem>();
}

// Keeps the front-to-back order of the hits but drops their cameras. The result is empty when
// nothing is hit.
std::vector<Ref<SceneObject>> ObjectsAt(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> objects;
    for (const RaycastHit& hit : RaycastAll(screenPoint)) objects.emplace_back(hit.object);
    return objects;
}

}  // namespace

void RegisterEventTypes(Registry& types) {
    RegisterEventData(types);

    types.Class<EventTrigger::Entry>("EventTriggerEntry")
        .Property("type", &EventTrigger::Entry::type)
        .Property("callbacks", &EventTrigger::Entry::callbacks, Scripts::ReadOnly);
    types.Component<EventTrigger>("EventTrigger")
        .Property("entries", &EventTrigger::entries)
        .Method("Add", &EventTrigger::Add, "type", "callback")
        .Method("Remove", &EventTrigger::Remove, "type")
        .Method("Clear", &EventTrigger::Clear);

    // Assigning `selected` goes through `Select`, so a script's change tells the old and the new
    // object like any other. `IsPointerOverUI` without an id asks about `kMouseLeft`; for a finger
    // the script has to pass that finger's id.
    types.Static("EventSystem")
        .StaticProperty(
            "selected", [] { return Events().Selected(); }, [](SceneObject* to) { Events().Select(to); })
        .StaticProperty(
            "dragThreshold", [] { return Events().dragThreshold; }, [](float to) { Events().dragThreshold = to; })
        .Function(
            "IsPointerOverUI", [](std::optional<int> id) { return Events().IsPointerOverUI(id.value_or(kMouseLeft)); },
            "pointerId")
        .Function("RaycastAll", &ObjectsAt, "screenPoint");
}

}  // namespace tamrel
