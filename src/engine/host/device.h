#pragma once

#include "base/event.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/host/replay.h"

namespace tamrel {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the player has in hand: the screen, the input and the clipboard. It works without a display too, and then
/// hears only what is posted or replayed.
class Device {
public:
    Input input;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitRequested;

    /// The display must outlive its use here.
    void Attach(Display& attached);
    void Play(Replay events) { replay = std::move(events); }

    /// Queues an event for the next frame.
    void Post(DeviceEvent event) { posted.push_back(std::move(event)); }

    /// Begins a frame: gathers what has happened into `input`, and raises the events above.
    void Pump();

    glm::ivec2 ScreenSize() const { return display ? display->Size() : size; }
    void SetScreenSize(glm::ivec2 wanted);

    /// Follows the screen's shape. Which way up it is, a desktop cannot tell: that is as last asked for. Asking for
    /// the other shape turns the screen, as a phone does.
    ScreenOrientation Orientation() const;
    void SetOrientation(ScreenOrientation wanted);

    /// Keeps the screen from dimming and locking while the player only watches. By default it may sleep.
    bool KeepsScreenOn() const { return keepScreenOn; }
    void KeepScreenOn(bool on);

    /// Where the caret is while text is being typed; an input method shows its candidates there.
    std::optional<Rect> TypingArea() const { return typingArea; }
    void SetTypingArea(std::optional<Rect> area);

    std::string Clipboard() const;
    void SetClipboard(std::string text);

private:
    void Take(DeviceEvent event);

    Display* display = nullptr;
    Replay replay;
    std::vector<DeviceEvent> posted;
    glm::ivec2 size{1280, 720};
    bool turnedOver = false;
    bool focused = true;
    bool paused = false;
    bool keepScreenOn = false;
    std::optional<Rect> typingArea;
    std::string clipboard;
};

}  // namespace tamrel
