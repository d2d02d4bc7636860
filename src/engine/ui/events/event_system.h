#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"

namespace tamrel {

class Engine;

/// The service that turns the device's input into events on scene objects, in the order in which it happened.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    /// How many pixels a press moves before it is a drag.
    float dragThreshold = 10;

    /// While this is set, presses are cancelled and input reaches no object.
    bool suspended = false;

    /// The object that has the keyboard.
    SceneObject* Selected() const { return selected; }

    /// Tells the old object and then the new one, which may be null.
    void Select(SceneObject* object);

    /// Null for a finger that is not on the screen, and for a mouse button that has not been used.
    std::shared_ptr<PointerData> FindPointer(int id) const;

    /// Whether the interface has this pointer, or one at this position in screen pixels: it is over a graphic, or it
    /// was pressed on one and is held, or was let go in this frame. The world under the interface should take none
    /// of such a pointer's input, even where what was pressed has gone in the meantime.
    bool IsPointerOverUI(int id) const;
    bool IsPointerOverUI(Vector2 position) const;

private:
    struct Pointer {
        std::shared_ptr<PointerData> data = std::make_shared<PointerData>();
        std::vector<Ref<SceneObject>> entered;  ///< From the hovered object upwards.
        bool taken = false;                     ///< Pressed over the interface, and held since.
    };

    /// A pointer that the interface had until it was let go in this frame.
    struct LetGo {
        int id;
        Vector2 position;
    };

    void Update();
    void ForgetInactive();
    void Take(const DeviceEvent& event);
    void TakeKey(const DeviceEvent& event);

    Pointer& PointerFor(const DeviceEvent& event);
    void MoveTo(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, SceneObject* object);
    void Press(Pointer& pointer);
    void Drag(PointerData& data);
    void Release(Pointer& pointer);
    void Lift(int id);
    void CancelPresses();
    bool IsBeingDragged(const SceneObject* object) const;

    std::map<int, Pointer> pointers;
    std::vector<LetGo> letGo;
    Ref<SceneObject> selected;
    std::shared_ptr<EventData> plainData = std::make_shared<EventData>();
    bool shift = false, control = false;

    struct {
        Ref<SceneObject> object;
        double time = 0;
        int count = 0;
    } lastPress;
};

}  // namespace tamrel
