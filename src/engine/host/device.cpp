/*
 * Gathers events from the display, the replay and the queue of posted ones, and turns them into
 * input state and notifications. `Pump` drives this once per frame, and each event passes through
 * `Take`. Wishes such as the typing area are stored here as well as sent to the display, so they
 * hold without one and reach one attached later.
 */
#include "engine/host/device.h"

#include <algorithm>

namespace tamrel {
namespace {

constexpr int kLargestScreenSide = 16384;

void Change(bool& state, bool value, const Event<bool>& changed) {
    // The state is stored before the event is raised, so handlers see the new value; a repeated
    // value raises nothing.
    if (std::exchange(state, value) != value) changed.Raise(value);
}

}  // namespace

void Device::Attach(Display& attached) {
    display = &attached;
    display->SetTypingArea(typingArea);
    display->AllowScreenSleep(!keepScreenOn);
}

void Device::Play(Replay events) {
    replay = std::move(events);
    // Marks reached before this replay came would otherwise never start its lines.
    for (const std::string& mark : reachedMarks) replay.Reach(mark);
}

void Device::ReachReplayMark(std::string_view mark) {
    if (std::ranges::find(reachedMarks, mark) == reachedMarks.end()) reachedMarks.emplace_back(mark);
    replay.Reach(mark);
}

void Device::Pump() {
    input.BeginFrame();
    const auto take = [this](DeviceEvent event) { Take(std::move(event)); };
    if (display) display->Poll(take);
    replay.Advance(take);
    // The queue is emptied before the loop, so an event that a handler posts meanwhile waits for
    // the next frame.
    for (DeviceEvent& event : std::exchange(posted, {})) Take(std::move(event));
}

void Device::Take(DeviceEvent event) {
    using enum DeviceEvent::Kind;
    // Read first, because the event is moved away on the next line.
    const DeviceEvent::Kind kind = event.kind;
    input.Feed(std::move(event));
    if (kind == FocusGained || kind == FocusLost) Change(focused, kind == FocusGained, focusChanged);
    if (kind == Paused || kind == Resumed) Change(paused, kind == Paused, pauseChanged);
    if (kind == Quit) quitRequested.Raise();
}

void Device::SetScreenSize(glm::ivec2 wanted) {
    // Clamping changes any side out of range: 0x720 becomes 1x720, differs, and is refused.
    if (glm::clamp(wanted, 1, kLargestScreenSide) != wanted)
        throw Error("the screen's sides must be from 1 to {}, got {}x{}", kLargestScreenSide, wanted.x, wanted.y);
    if (display && wanted != display->Size()) display->Resize(wanted);
    size = wanted;
}

ScreenOrientation Device::Orientation() const {
    using enum ScreenOrientation;
    // A square screen counts as landscape.
    if (ScreenSize().x >= ScreenSize().y) return turnedOver ? LandscapeRight : LandscapeLeft;
    return turnedOver ? PortraitUpsideDown : Portrait;
}

void Device::SetOrientation(ScreenOrientation wanted) {
    using enum ScreenOrientation;
    if (wanted == AutoRotation) return;
    turnedOver = wanted == LandscapeRight || wanted == PortraitUpsideDown;
    // `Unknown` has by now cleared `turnedOver`, but does not turn the screen; `AutoRotation`
    // changes nothing.
    if (wanted == Unknown) return;
    const glm::ivec2 now = ScreenSize();
    const bool landscape = wanted == LandscapeLeft || wanted == LandscapeRight;
    // Asking for `Portrait` at 1280x720 gives 720x1280.
    if (landscape != (now.x >= now.y)) SetScreenSize({now.y, now.x});
}

void Device::KeepScreenOn(bool on) {
    keepScreenOn = on;
    if (display) display->AllowScreenSleep(!on);
}

void Device::SetTypingArea(std::optional<Rect> area) {
    if (std::exchange(typingArea, area) != area && display) display->SetTypingArea(area);
}

std::string Device::Clipboard() const {
    return display ? display->ReadClipboard().value_or(clipboard) : clipboard;
}

void Device::SetClipboard(std::string text) {
    clipboard = std::move(text);
    if (display) display->WriteClipboard(clipboard);
}

}  // namespace tamrel
