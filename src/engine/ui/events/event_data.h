#pragma once

#include "engine/host/device_event.h"
#include "engine/object/object.h"

namespace tamrel {

class Camera;
class SceneObject;

/// Scripts pass these as numbers.
enum class EventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    PotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

/// What comes with an event.
class EventData : public Shared {
public:
    Vector2 direction;  ///< For `Move`: the way that the arrow key points.
};

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// The record of one finger or mouse button, which goes on changing from event to event. Positions are screen pixels.
class PointerData final : public EventData {
public:
    int pointerId = kMouseLeft;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  ///< Since the last event of this pointer.
    Vector2 pressPosition;
    Vector2 scrollDelta;  ///< Notches of the wheel, to the right and up.

    Ref<SceneObject> hovered;  ///< The front graphic under the pointer.
    Ref<SceneObject> pressed;  ///< What got the press, and will get the release.
    Ref<SceneObject> dragged;  ///< What gets the drag events of this press.
    Ref<SceneObject> clicked;  ///< What is clicked if the press ends over it. Clear it to prevent that.

    /// For `RectTransform::ScreenToLocal`: the cameras of the canvases under the pointer now, and at the press.
    Ref<Camera> camera, pressCamera;

    bool down = false;
    bool dragging = false;
    bool useDragThreshold = true;  ///< Clear it in `OnPotentialDrag` to drag from the first movement.
    int clickCount = 0;            ///< Presses in quick succession on one object.
    double pressTime = 0;          ///< Unscaled.
};

/// A key going down, typed text or a composition, with the modifiers that were held at that moment.
struct KeyData {
    const DeviceEvent& event;
    bool shift = false;
    bool control = false;
};

}  // namespace tamrel
