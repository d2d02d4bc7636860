#pragma once

#include <deque>
#include <mutex>

#include "base/log.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

/// Shows the newest entries of the log inside the game, and scrolls back by wheel or drag. It runs no commands.
class DebugConsole : public Component, public ScrollHandler, public DragHandler {
public:
    static constexpr size_t kCapacity = 1000;

    Ref<SceneObject> panel;
    Ref<Text> lines;
    Ref<Text> badge;         ///< On the button that opens it; counts the errors.
    Ref<Text> levelLabel;    ///< Names the lowest level that is shown.
    Ref<InputField> search;  ///< Only entries with this text are shown.
    Ref<Button> toggleButton, levelButton, clearButton;

private:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    void Awake() override;
    void LateTick(const Frame& frame) override;
    void OnScroll(PointerData& event) override;
    void OnDrag(PointerData& event) override;

    void Hear(LogLevel level, std::string_view text);
    void TakeHeard();
    void Toggle();
    void NextLevel();
    void Clear();
    void ScrollBy(float entryCount);
    bool Passes(const Entry& entry) const;
    void ShowEntries();

    std::deque<Entry> entries;
    int errorCount = 0;
    LogLevel lowestLevel = LogLevel::Info;
    std::string searched;
    float scrolledBack = 0;  ///< In entries from the newest.
    bool stale = true;

    std::mutex mutex;
    std::deque<Entry> heard;  ///< From any thread, since the last frame.
    std::optional<LogListener> listener;
};

}  // namespace tamrel
