#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/host/device_event.h"

union SDL_Event;

namespace tamrel {

/// Turns SDL's events into ours.
class WindowEvents {
public:
    Vector2 pixels;  ///< The window's size.
    Vector2 points;  ///< The same in the units of the mouse, which are larger on a dense screen.

    /// Nothing for an event that is of no interest.
    std::optional<DeviceEvent> Translate(const SDL_Event& event);

private:
    DeviceEvent Mouse(DeviceEvent::Kind kind, int pointer, int x, int y) const;
    DeviceEvent Finger(DeviceEvent::Kind kind, const SDL_Event& event);

    std::vector<std::optional<int64_t>> fingers;  ///< The system's ids, by our numbers.
};

}  // namespace tamrel
