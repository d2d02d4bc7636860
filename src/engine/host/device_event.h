#pragma once

#include <string>

#include "base/geometry.h"
#include "engine/host/key.h"

namespace tamrel {

// A pointer is a finger, numbered from 0, or one of the mouse's buttons. The mouse moves as its left button.
constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;

/// One thing that the player or the system did. The window, replay files and tests all speak in these.
struct DeviceEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,  ///< Comes again while a held key repeats.
        KeyUp,
        Text,
        Composition,  ///< What an input method shows before it commits it as `Text`. Empty when it has ended.
        Tilt,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    int pointer = kMouseLeft;
    Vector2 position;  ///< Pixels from the bottom left of the screen.
    Vector3 amount;    ///< The wheel's notches to the right and up, or the acceleration in g.
    Key key = Key::A;
    std::string text;
};

}  // namespace tamrel
