/*
 * Translates SDL's input, sensor and window events into DeviceEvents, or into nothing when there
 * is no counterpart. Translate picks the conversion by the event's type; Mouse and Finger turn
 * positions from the top left into pixels from the bottom left. They rely on pixels and points,
 * which the owner has to keep up to date and above zero. Finger also remembers which fingers are
 * down, so events have to come in the order in which SDL gave them.
 */
#include "engine/host/window_events.h"

#include <algorithm>

#include <SDL_events.h>

namespace tamrel {
namespace {

using Kind = DeviceEvent::Kind;

// Both ends belong to the range, and key matches its first code. The codes and the Key values have
// to run in step: SDLK_c lies 2 after SDLK_a, so it becomes the Key 2 after Key::A.
struct KeyRange {
    SDL_Keycode first, last;
    Key key;
};

constexpr KeyRange kKeyRanges[] = {
    {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_F1, SDLK_F12, Key::F1}};

// Codes outside the ranges, one by one. Several codes may share a Key, as the left and right Shift
// do.
constexpr std::pair<SDL_Keycode, Key> kSingleKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

// Gives nothing for a code in neither table. Repeats of a held key come through as further KeyDown
// events.
std::optional<DeviceEvent> KeyEvent(Kind kind, SDL_Keycode code) {
    for (const auto& [first, last, key] : kKeyRanges)
        if (code >= first && code <= last) return DeviceEvent{.kind = kind, .key = Key(int(key) + code - first)};
    for (const auto& [single, key] : kSingleKeys)
        if (code == single) return DeviceEvent{.kind = kind, .key = key};
    return std::nullopt;
}

std::optional<DeviceEvent> StateEvent(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return DeviceEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return DeviceEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED: return DeviceEvent{Kind::Paused};
        // A minimised window can come back maximised, so both count as a return. Resumed can
        // therefore arrive without a Paused before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return DeviceEvent{Kind::Resumed};
        default: return std::nullopt;
    }
}

DeviceEvent LongComposition(char* text) {
    DeviceEvent event{.kind = Kind::Composition, .text = text};
    // SDL leaves this text to whoever receives the event, so it is freed once the event has its
    // copy. Such an event may be translated only once.
    SDL_free(text);
    return event;
}

}  // namespace

std::optional<DeviceEvent> WindowEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Mouse(Kind::PointerMove, kMouseLeft, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            constexpr int kButtons[] = {kMouseLeft, kMouseMiddle, kMouseRight};
            // SDL numbers left, middle and right as 1, 2 and 3. Further buttons would run past the
            // end of kButtons.
            if (event.button.button > SDL_BUTTON_RIGHT) return std::nullopt;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                         kButtons[event.button.button - SDL_BUTTON_LEFT], event.button.x, event.button.y);
        }
        case SDL_MOUSEWHEEL:
            return DeviceEvent{.kind = Kind::Wheel, .amount = {event.wheel.preciseX, event.wheel.preciseY, 0}};
        case SDL_FINGERDOWN: return Finger(Kind::PointerDown, event);
        case SDL_FINGERMOTION: return Finger(Kind::PointerMove, event);
        case SDL_FINGERUP: return Finger(Kind::PointerUp, event);
        case SDL_KEYDOWN: return KeyEvent(Kind::KeyDown, event.key.keysym.sym);
        case SDL_KEYUP: return KeyEvent(Kind::KeyUp, event.key.keysym.sym);
        case SDL_TEXTINPUT: return DeviceEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return DeviceEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT: return LongComposition(event.editExt.text);
        case SDL_SENSORUPDATE: {
            // SDL gives the force that holds the device up, in m/s²; ours is gravity's pull, in g.
            const Vector3 force(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
            // Lying flat with its screen up, a device reports about 9.81 along z, which becomes
            // (0, 0, -1).
            return DeviceEvent{.kind = Kind::Tilt, .amount = force / -SDL_STANDARD_GRAVITY};
        }
        case SDL_WINDOWEVENT: return StateEvent(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return DeviceEvent{Kind::Paused};
        case SDL_APP_DIDENTERFOREGROUND: return DeviceEvent{Kind::Resumed};
        case SDL_QUIT: return DeviceEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

DeviceEvent WindowEvents::Mouse(Kind kind, int pointer, int x, int y) const {
    // The bottom row has to become 0, hence the 1. In a window of 1280x720 points and 2560x1440
    // pixels, the mouse at (100, 0) gives (100, 719) * 2 = (200, 1438).
    return {kind, pointer, Vector2(x, points.y - 1 - float(y)) * (pixels / points)};
}

DeviceEvent WindowEvents::Finger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    auto place = std::find(fingers.begin(), fingers.end(), finger.fingerId);
    // A new finger takes the lowest free number, and the list grows only when none is free. If
    // fingers 0 and 1 are down and 0 lifts, the next one is 0 again, while 1 keeps its number.
    if (place == fingers.end()) place = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = finger.fingerId;
    // Frees the number for later fingers; place still points at it, so this last event carries it
    // too.
    if (kind == Kind::PointerUp) place->reset();
    // SDL gives a finger's position as fractions of the window, so it scales straight to pixels,
    // without points.
    return {kind, int(place - fingers.begin()), Vector2(finger.x, 1 - finger.y) * pixels};
}

}  // namespace tamrel
