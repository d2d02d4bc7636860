/*
 * Collects log entries from any thread and shows them in a panel. Hear puts each one in `heard`
 * under the mutex; once a frame LateTick moves them to `entries`, which is used without the lock
 * and so must stay with the frame's own thread. Buttons, wheel and drag change the state and set
 * `stale`, so the text is built at most once a frame.
 */
#include "app/windows/debug_console.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "engine/object/bind.h"

namespace tamrel {
namespace {

constexpr size_t kLongestEntry = 600;
constexpr size_t kEntriesOnShow = 40;
constexpr float kPixelsPerEntry = 24;

// By level.
constexpr const char* kColors[] = {"#d5dcec", "#ffd166", "#ff7b72"};
constexpr const char* kLevelNames[] = {"全部", "警告", "错误"};

/// A zero-width space after each "<" keeps what was logged from being read as markup.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += c == '<' ? "<\u200B" : std::string(1, c);
    return escaped;
}

}  // namespace

void DebugConsole::Awake() {
    Owner().KeepAcrossScenes();
    listener.emplace([this](LogLevel level, std::string_view text) { Hear(level, text); });
    toggleButton->onClick.Add(Bind(this, &DebugConsole::Toggle));
    levelButton->onClick.Add(Bind(this, &DebugConsole::NextLevel));
    clearButton->onClick.Add(Bind(this, &DebugConsole::Clear));
}

void DebugConsole::Hear(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    heard.push_back({level, std::string(text.substr(0, kLongestEntry))});
    // Bounds the queue while no frame comes to empty it; the oldest entry goes first.
    if (heard.size() > kCapacity) heard.pop_front();
}

void DebugConsole::TakeHeard() {
    const std::lock_guard lock(mutex);
    for (; !heard.empty(); heard.pop_front()) {
        // Counts errors since the last Clear; the number does not fall when old entries are
        // dropped.
        errorCount += heard.front().level == LogLevel::Error;
        // Somebody who has scrolled back stays where they are.
        if (scrolledBack >= 1 && Passes(heard.front())) ++scrolledBack;
        entries.push_back(std::move(heard.front()));
        if (entries.size() > kCapacity) entries.pop_front();
        stale = true;
    }
}

void DebugConsole::LateTick(const Frame&) {
    TakeHeard();
    if (search->GetText() != searched) {
        // Set before ScrollBy, which counts the entries that pass the new search. Scrolling by
        // -scrolledBack returns to the newest.
        searched = search->GetText();
        ScrollBy(-scrolledBack);
    }
    if (!std::exchange(stale, false)) return;
    badge->SetText(errorCount ? fmt::format("日志 <color={}>{}</color>", kColors[2], errorCount) : "日志");
    // A closed panel costs no text; Toggle sets `stale`, so opening it fills it in the same way.
    if (panel->ActiveSelf()) ShowEntries();
}

void DebugConsole::Toggle() {
    panel->SetActive(!panel->ActiveSelf());
    stale = true;
}

void DebugConsole::NextLevel() {
    // Goes 0, 1, 2 and back to 0, so LogLevel's values must match the places in kLevelNames and
    // kColors.
    const size_t next = (size_t(lowestLevel) + 1) % std::size(kLevelNames);
    lowestLevel = LogLevel(next);
    levelLabel->SetText(kLevelNames[next]);
    ScrollBy(-scrolledBack);
}

void DebugConsole::Clear() {
    entries.clear();
    errorCount = 0;
    ScrollBy(-scrolledBack);
}

void DebugConsole::OnScroll(PointerData& event) {
    ScrollBy(event.scrollDelta.y * 3);
}

void DebugConsole::OnDrag(PointerData& event) {
    // A delta of -48 pixels scrolls back by two entries.
    ScrollBy(-event.delta.y / kPixelsPerEntry);
}

void DebugConsole::ScrollBy(float entryCount) {
    const auto passing = std::ranges::count_if(entries, [&](const Entry& entry) { return Passes(entry); });
    // With no passing entry the upper limit is -1, so the maximum with 0 has to be taken last.
    scrolledBack = std::max(0.f, std::min(scrolledBack + entryCount, float(passing - 1)));
    stale = true;
}

bool DebugConsole::Passes(const Entry& entry) const {
    return entry.level >= lowestLevel && ToLower(entry.text).find(ToLower(searched)) != std::string::npos;
}

// Walks from the newest entry and puts each line in front, so the text ends with the newest.
// `count` rises for passing entries alone: with scrolledBack at 5, numbers 0 to 4 are skipped and
// 5 to 44 shown.
void DebugConsole::ShowEntries() {
    std::string text;
    size_t count = 0;
    const auto skipped = size_t(scrolledBack);
    for (auto entry = entries.rbegin(); entry != entries.rend() && count < skipped + kEntriesOnShow; ++entry)
        if (Passes(*entry) && count++ >= skipped)
            text.insert(0, fmt::format("\n<color={}>{}</color>", kColors[size_t(entry->level)], Escaped(entry->text)));
    lines->SetText(std::move(text));
}

}  // namespace tamrel
