#pragma once

#include "engine/ui/events/event_data.h"

namespace tamrel {

/// A component hears an event by deriving from its handler, and only while it is running. An event goes to the nearest
/// object, from the one that was hit upwards, that has a handler for it, and there to every such component.
struct Handler {
    virtual ~Handler() = default;
};

/// Entering and leaving do not stop at the nearest handler: an object is under the pointer when any child is.
struct PointerEnterHandler : Handler {
    virtual void OnPointerEnter(PointerData& data) = 0;
};

struct PointerExitHandler : Handler {
    virtual void OnPointerExit(PointerData& data) = 0;
};

struct PointerDownHandler : Handler {
    virtual void OnPointerDown(PointerData& data) = 0;
};

/// Comes to the pressed object wherever the pointer is let go, or as soon as another object starts to be dragged.
struct PointerUpHandler : Handler {
    virtual void OnPointerUp(PointerData& data) = 0;
};

/// Comes after the release, when that is over the same handler as the press was.
struct PointerClickHandler : Handler {
    virtual void OnPointerClick(PointerData& data) = 0;
};

/// Comes at the press. Like the beginning and the end of a drag, only to an object that has a `DragHandler`.
struct PotentialDragHandler : Handler {
    virtual void OnPotentialDrag(PointerData& data) = 0;
};

struct BeginDragHandler : Handler {
    virtual void OnBeginDrag(PointerData& data) = 0;
};

struct DragHandler : Handler {
    virtual void OnDrag(PointerData& data) = 0;
};

struct EndDragHandler : Handler {
    virtual void OnEndDrag(PointerData& data) = 0;
};

/// A drag has ended over this object. Comes before the end of the drag.
struct DropHandler : Handler {
    virtual void OnDrop(PointerData& data) = 0;
};

struct ScrollHandler : Handler {
    virtual void OnScroll(PointerData& data) = 0;
};

/// A press selects the nearest of these. The events from here on go to the selected object alone.
struct SelectHandler : Handler {
    virtual void OnSelect(EventData& data) = 0;
    virtual bool AcceptsSelection() const { return true; }
};

struct DeselectHandler : Handler {
    virtual void OnDeselect(EventData& data) = 0;
};

/// Every frame.
struct UpdateSelectedHandler : Handler {
    virtual void OnUpdateSelected(EventData& data) = 0;
};

/// An arrow key.
struct MoveHandler : Handler {
    virtual void OnMove(EventData& data) = 0;
};

/// The enter key.
struct SubmitHandler : Handler {
    virtual void OnSubmit(EventData& data) = 0;
};

/// The escape key.
struct CancelHandler : Handler {
    virtual void OnCancel(EventData& data) = 0;
};

/// Takes the keyboard while selected.
struct KeyHandler : Handler {
    /// True uses the key up, so that it does not also move, submit or cancel.
    virtual bool OnKey(const KeyData& data) = 0;
};

/// Has a say in whether a point hits the graphics on its object and under it.
struct HitFilter : Handler {
    virtual bool AllowsHit(Vector2 screenPoint, const Camera* camera) const = 0;
};

/// Whether a running component of the object handles the event.
bool Handles(const SceneObject& object, EventType type);

/// The nearest object from `start` upwards that handles the event.
SceneObject* FindHandler(SceneObject* start, EventType type);

/// Gives the event to the handlers on this very object, if it is there. One that fails is logged, and the rest still
/// run. A pointer event needs `PointerData`.
void Deliver(SceneObject* object, EventType type, EventData& data);

}  // namespace tamrel
