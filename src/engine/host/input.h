#pragma once

#include <bitset>
#include <vector>

#include "engine/host/device_event.h"

namespace tamrel {

enum class TouchPhase { Began, Moved, Still, Ended };

/// A finger on the screen. One that lifts stays on the list until the frame ends.
struct Touch {
    int finger = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The state of keys, mouse, fingers and accelerometer in this frame. Positions are pixels from the bottom left.
class Input {
public:
    /// Forgets what held only for the last frame.
    void BeginFrame();
    void Feed(DeviceEvent event);

    /// This frame's events in order, for those to whom a press and a release within one frame matter.
    const std::vector<DeviceEvent>& Events() const { return events; }

    bool IsHeld(Key key) const { return buttons.held[Slot(key)]; }
    bool WasPressed(Key key) const { return buttons.pressed[Slot(key)]; }
    bool WasReleased(Key key) const { return buttons.released[Slot(key)]; }

    /// Buttons are 0 for left, 1 for right and 2 for middle.
    bool IsMouseHeld(int button) const { return buttons.held[MouseSlot(button)]; }
    bool WasMousePressed(int button) const { return buttons.pressed[MouseSlot(button)]; }
    bool WasMouseReleased(int button) const { return buttons.released[MouseSlot(button)]; }

    /// Where the mouse or, after it, the first finger last was.
    Vector2 PointerPosition() const { return pointerPosition; }
    Vector2 Wheel() const { return wheel; }
    const std::vector<Touch>& Touches() const { return touches; }

    const std::string& TypedText() const { return typed; }
    const std::string& Composition() const { return composition; }

    /// In g. Without a sensor, that of a device held still at a reading angle.
    Vector3 Acceleration() const { return acceleration; }

private:
    static constexpr int kMouseButtons = 3;

    struct Buttons {
        std::bitset<kKeyCount + kMouseButtons> held, pressed, released;

        void Set(size_t slot, bool down);
    };

    static size_t Slot(Key key);
    static size_t MouseSlot(int button);

    void FeedMouse(const DeviceEvent& event);
    void FeedFinger(const DeviceEvent& event);

    std::vector<DeviceEvent> events;
    Buttons buttons;
    Vector2 pointerPosition, wheel;
    std::vector<Touch> touches;
    std::string typed, composition;
    Vector3 acceleration{0, -0.5f, -0.8660254f};
};

}  // namespace tamrel
