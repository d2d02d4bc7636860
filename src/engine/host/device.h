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

    /// The marks that replayed events may count their frames from; the program names them, and reaches them.
    std::vector<std::string> replayMarks;

    /// The display must outlive its use here.
    void Attach(Display& attached);

    /// In place of the events that were being replayed. Lines that count from a mark reached already count from now.
    void Play(Replay events);

    /// Lines of the replay that count from this mark begin to count now.
    void ReachReplayMark(std::string_view mark);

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
    std::vector<std::string> reachedMarks;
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
