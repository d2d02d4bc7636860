/*
 * Folds a frame's events into state that can be asked for at any time in that frame. `BeginFrame`
 * must come before the frame's first `Feed`, since it clears presses, releases, wheel, typed text
 * and lifted fingers. What is held, the pointer's position and the composition carry over.
 */
#include "engine/host/input.h"

#include <algorithm>

#include "base/error.h"

namespace tamrel {

using Kind = DeviceEvent::Kind;

void Input::BeginFrame() {
    events.clear();
    buttons.pressed.reset();
    buttons.released.reset();
    wheel = {};
    typed.clear();
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Resets the delta and the phase; only this frame's events can make the finger move again.
    for (Touch& touch : touches) touch = {touch.finger, touch.position, {}, TouchPhase::Still};
}

void Input::Feed(DeviceEvent event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: event.pointer < 0 ? FeedMouse(event) : FeedFinger(event); break;
        case Kind::Wheel:
            // A wheel event is listed with the pointer's last known place, whatever it came with.
            event.position = pointerPosition;
            wheel += Vector2(event.amount);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: buttons.Set(Slot(event.key), event.kind == Kind::KeyDown); break;
        case Kind::Text:
            typed += event.text;
            composition.clear();
            break;
        case Kind::Composition: composition = event.text; break;
        case Kind::Tilt: acceleration = event.amount; break;
        default: break;
    }
    // Listed last, so the list holds the filled-in position, and an event with an invalid key or
    // button throws before it gets here.
    events.push_back(std::move(event));
}

void Input::FeedMouse(const DeviceEvent& event) {
    pointerPosition = event.position;
    // Turns the pointer number into a button: for the right one, -1 - (-2) = 1.
    if (event.kind != Kind::PointerMove)
        buttons.Set(MouseSlot(kMouseLeft - event.pointer), event.kind == Kind::PointerDown);
}

void Input::FeedFinger(const DeviceEvent& event) {
    if (event.pointer == 0) pointerPosition = event.position;
    // Ended touches are passed over, so a finger that lifts and lands again within a frame gets a
    // second entry.
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& candidate) {
        return candidate.finger == event.pointer && candidate.phase != TouchPhase::Ended;
    });
    if (touch == touches.end()) {
        if (event.kind == Kind::PointerDown) touches.push_back({event.pointer, event.position});
        return;
    }
    // Adds up over the frame: moves from 10 to 13 to 18 give 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == Kind::PointerUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase == TouchPhase::Still)
        touch->phase = TouchPhase::Moved;
}

void Input::Buttons::Set(size_t slot, bool down) {
    // A repeating key is already held, so it does not count as pressed again.
    if (held[slot] == down) return;
    held[slot] = down;
    (down ? pressed : released)[slot] = true;
}

size_t Input::Slot(Key key) {
    if (int(key) < 0 || int(key) >= kKeyCount) throw Error("there is no key {}", int(key));
    return size_t(key);
}

size_t Input::MouseSlot(int button) {
    if (button < 0 || button >= kMouseButtons) throw Error("the mouse button must be 0, 1 or 2, got {}", button);
    return size_t(kKeyCount) + size_t(button);
}

}  // namespace tamrel
