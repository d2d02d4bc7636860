/*
 * Turns the device's input into UI events, once per update. Update forgets inactive objects, takes
 * the device events in order, looks again at what lies under each pointer and last sends
 * UpdateSelected. Every finger and mouse button has a record of its own; Press notes in it the
 * objects that the later drag, release and click go to. Keys go to the selected object, first as
 * they are and then, if unused, as Move, Submit or Cancel.
 */
#include "engine/ui/events/event_system.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/layout/ui_component.h"

namespace tamrel {
namespace {

using enum EventType;
using Kind = DeviceEvent::Kind;

constexpr double kRepeatedPressSeconds = 0.3;

struct KeyMeaning {
    Key key;
    EventType type;
    Vector2 direction;
};

constexpr KeyMeaning kKeyMeanings[] = {{Key::Left, Move, {-1, 0}}, {Key::Right, Move, {1, 0}}, {Key::Up, Move, {0, 1}},
                                       {Key::Down, Move, {0, -1}}, {Key::Enter, Submit},       {Key::Escape, Cancel}};

bool IsActive(const SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

// Gives null when the handler turns selection down, which makes Press clear the current selection.
// An object found without a running SelectHandler is still returned.
SceneObject* SelectableAt(SceneObject* start) {
    SceneObject* object = FindHandler(start, EventType::Select);
    const SelectHandler* handler = object ? FindRunning<SelectHandler>(*object) : nullptr;
    return handler && !handler->AcceptsSelection() ? nullptr : object;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    engine.On(Phase::Pointer).Add([this](const Frame&) { Update(); });
}

void EventSystem::Update() {
    // letGo lists the pointers released in this update, so that IsPointerOverUI goes on saying yes
    // for them until the next one.
    letGo.clear();
    if (suspended) return CancelPresses();
    ForgetInactive();
    for (const DeviceEvent& event : Service<Device>().input.Events()) Take(event);
    // Things also come and go under a pointer that keeps still.
    for (auto& [id, pointer] : pointers) MoveTo(pointer, pointer.data->position);
    Deliver(selected, UpdateSelected, *plainData);
}

/// An object that comes back, as a pooled one does, has nothing to do with the press that it left.
void EventSystem::ForgetInactive() {
    for (auto& [id, pointer] : pointers)
        for (Ref<SceneObject>* object : {&pointer.data->pressed, &pointer.data->dragged, &pointer.data->clicked})
            if (!IsActive(*object)) *object = nullptr;
    if (!IsActive(selected)) selected = nullptr;
}

void EventSystem::Take(const DeviceEvent& event) {
    switch (event.kind) {
        case Kind::PointerMove:
            // Negative ids are mouse buttons, and a mouse also moves unpressed. A finger is
            // followed only while it has a record, which its press creates.
            if (event.pointer < 0 || pointers.contains(event.pointer)) PointerFor(event);
            break;
        case Kind::PointerDown: Press(PointerFor(event)); break;
        case Kind::PointerUp:
            Release(PointerFor(event));
            Lift(event.pointer);
            break;
        case Kind::Wheel: {
            PointerData& data = *PointerFor(event).data;
            // Set for this delivery alone: the record lives on, and later events must not carry an
            // old scroll.
            data.scrollDelta = event.amount;
            Deliver(FindHandler(data.hovered, Scroll), Scroll, data);
            data.scrollDelta = {};
            break;
        }
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Text:
        case Kind::Composition: TakeKey(event); break;
        case Kind::FocusLost:
        case Kind::Paused: CancelPresses(); break;
        default: break;
    }
}

/// Brings the event's pointer to the event's position. The buttons of the mouse move together.
EventSystem::Pointer& EventSystem::PointerFor(const DeviceEvent& event) {
    const auto [place, isNew] = pointers.try_emplace(event.pointer);
    if (PointerData& data = *place->second.data; isNew) {
        data.pointerId = event.pointer;
        // Mouse ids count down from kMouseLeft: that id gives 0, Left, the one below it 1, Right,
        // and the next 2, Middle.
        data.button = event.pointer < 0 ? PointerButton(kMouseLeft - event.pointer) : PointerButton::Left;
        // Otherwise the first MoveTo would report a delta measured from the default position.
        data.position = event.position;
    }
    for (auto& [id, pointer] : pointers)
        if (id == event.pointer || (id < 0 && event.pointer < 0)) MoveTo(pointer, event.position);
    return place->second;
}

void EventSystem::MoveTo(Pointer& pointer, Vector2 position) {
    PointerData& data = *pointer.data;
    data.delta = position - std::exchange(data.position, position);
    const RaycastHit hit = Raycast(position);
    data.hovered = hit.object;
    data.camera = hit.camera;
    // The mouse buttons share one place but have separate records, so only the left one sends
    // enter and exit. Otherwise an object would hear of the same mouse more than once.
    if (data.button == PointerButton::Left) Hover(pointer, hit.object);
    if (data.delta != Vector2()) Drag(data);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* object) {
    // entered lists the object in front and then its ancestors. Going from button A to button B in
    // one panel, A gets the exit and B the enter, while the panel hears nothing. The test of
    // object matters when the old front one is destroyed and its reference is null: its ancestors
    // are still owed an exit.
    if (pointer.entered.empty() ? !object : object && pointer.entered.front() == object) return;
    std::vector<Ref<SceneObject>> now;
    for (; object; object = object->Parent()) now.emplace_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.entered, now);
    const auto tellThoseMissing = [&](const auto& list, const auto& other, EventType type) {
        for (SceneObject* each : list)
            if (std::find(other.begin(), other.end(), each) == other.end()) Deliver(each, type, *pointer.data);
    };
    tellThoseMissing(before, now, PointerExit);
    tellThoseMissing(now, before, PointerEnter);
}

void EventSystem::Press(Pointer& pointer) {
    PointerData& data = *pointer.data;
    if (data.down) return;
    // Kept until the release, so a press that began on the UI still counts as over it after
    // sliding off.
    pointer.taken = data.hovered != nullptr;
    data.down = data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pressCamera = data.camera;
    data.pressTime = CurrentFrame().unscaledTime;
    data.clicked = FindHandler(data.hovered, PointerClick);
    data.dragged = FindHandler(data.hovered, EventType::Drag);
    data.pressed = FindHandler(data.hovered, PointerDown);
    // With no handler for PointerDown the click target stands in, so it still gets the release and
    // repeated presses on it are still counted.
    if (!data.pressed) data.pressed = data.clicked ? data.clicked.Get() : FindHandler(data.hovered, PointerUp);

    // Measured from one press to the next: presses at 1.0, 1.2 and 1.4 seconds on one object count
    // 1, 2 and 3, and another at 1.8 starts again at 1.
    const bool repeated =
        lastPress.object.Get() == data.pressed && data.pressTime - lastPress.time < kRepeatedPressSeconds;
    data.clickCount = repeated ? lastPress.count + 1 : 1;
    lastPress = {data.pressed, data.pressTime, data.clickCount};

    // Comes before PointerDown, whose handler thus finds the selection already changed. A press on
    // nothing clears it.
    if (data.button == PointerButton::Left) Select(SelectableAt(data.hovered));
    Deliver(data.pressed, PointerDown, data);
    if (!IsBeingDragged(data.dragged)) Deliver(data.dragged, PotentialDrag, data);
}

void EventSystem::Drag(PointerData& data) {
    if (!data.dragged) return;
    if (!data.dragging) {
        if (data.useDragThreshold && glm::distance(data.position, data.pressPosition) < dragThreshold) return;
        // A second finger on a list that is moving already would only make it jump between the two.
        if (IsBeingDragged(data.dragged)) return;
        data.dragging = true;
        // Dragging a list by a button inside it takes the press from the button: its click is
        // dropped and it gets PointerUp now. Emptying pressed keeps Release from sending that a
        // second time. An object that is itself dragged keeps both.
        if (data.clicked.Get() != data.dragged) data.clicked = nullptr;
        if (data.pressed.Get() != data.dragged) Deliver(std::exchange(data.pressed, nullptr), PointerUp, data);
        Deliver(data.dragged, BeginDrag, data);
    }
    Deliver(data.dragged, EventType::Drag, data);
}

// A click needs the same handler under the pointer as at the press, and it rules out a drop. Drop
// goes out before EndDrag and dragged is emptied last, so both handlers can still read what was
// dragged.
void EventSystem::Release(Pointer& pointer) {
    PointerData& data = *pointer.data;
    if (!std::exchange(data.down, false)) return;
    if (std::exchange(pointer.taken, false)) letGo.push_back({data.pointerId, data.position});
    Deliver(data.pressed, PointerUp, data);
    if (data.clicked && data.clicked == FindHandler(data.hovered, PointerClick))
        Deliver(data.clicked, PointerClick, data);
    else if (data.dragging && data.dragged)
        Deliver(FindHandler(data.hovered, Drop), Drop, data);
    if (data.dragging) Deliver(data.dragged, EndDrag, data);
    data.dragging = false;
    data.pressed = data.dragged = data.clicked = nullptr;
}

/// Only the mouse is still somewhere after it has been let go.
void EventSystem::Lift(int id) {
    if (id == kMouseLeft) return;
    Hover(pointers.at(id), nullptr);
    pointers.erase(id);
}

void EventSystem::CancelPresses() {
    for (auto next = pointers.begin(); next != pointers.end();) {
        // Moves on before Lift erases the entry. With hovered empty, Release sends PointerUp and
        // EndDrag but finds nothing to click or drop on, and with taken cleared it adds nothing to
        // letGo.
        auto& [id, pointer] = *next++;
        pointer.data->hovered = nullptr;
        pointer.taken = false;
        Release(pointer);
        Lift(id);
    }
}

bool EventSystem::IsBeingDragged(const SceneObject* object) const {
    return std::ranges::any_of(pointers, [object](const auto& entry) {
        return entry.second.data->dragging && entry.second.data->dragged == object;
    });
}

void EventSystem::TakeKey(const DeviceEvent& event) {
    // The modifiers are followed even with nothing selected, so that they are right once something
    // is.
    if (event.key == Key::Shift) shift = event.kind == Kind::KeyDown;
    if (event.key == Key::Control) control = event.kind == Kind::KeyDown;
    SceneObject* target = selected;
    if (!target || event.kind == Kind::KeyUp) return;
    bool used = false;
    ForEachRunning<KeyHandler>(*target, [&](KeyHandler& handler) {
        dynamic_cast<Component&>(handler).Guard([&] { used |= handler.OnKey({event, shift, control}); });
    });
    // A key that a handler used gets no second meaning: an arrow that moved a caret must not also
    // send Move.
    if (used || event.kind != Kind::KeyDown) return;
    for (const KeyMeaning& meaning : kKeyMeanings) {
        if (meaning.key != event.key) continue;
        plainData->direction = meaning.direction;
        Deliver(target, meaning.type, *plainData);
    }
}

void EventSystem::Select(SceneObject* object) {
    if (object == selected) return;
    // selected is emptied before the delivery, so that a Deselect handler can itself call Select.
    Deliver(std::exchange(selected, nullptr), Deselect, *plainData);
    // The old object's handler may have chosen for itself, and that choice is the newer one.
    if (selected || (object && !object->Alive())) return;
    selected = object;
    Deliver(object, EventType::Select, *plainData);
}

// The caller shares the record, which therefore outlives its entry here when the finger lifts.
std::shared_ptr<PointerData> EventSystem::FindPointer(int id) const {
    const auto found = pointers.find(id);
    return found == pointers.end() ? nullptr : found->second.data;
}

bool EventSystem::IsPointerOverUI(int id) const {
    const auto found = pointers.find(id);
    if (found != pointers.end() && (found->second.data->hovered || found->second.taken)) return true;
    return std::ranges::any_of(letGo, [id](const LetGo& pointer) { return pointer.id == id; });
}

// Pointers that are held or just let go are matched by place, less than one pixel apart: (99.6,
// 40.4) passed as (100, 40) is about 0.57 away and still counts.
bool EventSystem::IsPointerOverUI(Vector2 position) const {
    if (Raycast(position).object) return true;
    // A script passes the position that the input gave it, which may have been rounded on its way.
    const auto isHere = [position](Vector2 other) { return glm::distance(position, other) < 1; };
    for (const auto& [id, pointer] : pointers)
        if (pointer.taken && isHere(pointer.data->position)) return true;
    return std::ranges::any_of(letGo, [&](const LetGo& pointer) { return isHere(pointer.position); });
}

}  // namespace tamrel
