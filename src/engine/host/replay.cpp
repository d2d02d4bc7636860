/*
 * Parses a script of timed input events and plays it back frame by frame. The constructor sends
 * each line through AddLine, which consumes it word by word with the Take functions and files the
 * events in the current section; a "from" line switches sections through CountFrom. Each section
 * is then sorted by frame, because Advance looks only at the front of its queue. A section that
 * belongs to a mark stays silent until Reach gives it a starting frame.
 */
#include "engine/host/replay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/ranges.h>

#include "base/error.h"
#include "base/text.h"
#include "base/utf8.h"

namespace tamrel {
namespace {

using Kind = DeviceEvent::Kind;

struct Verb {
    std::string_view name;
    Kind kind;
    // Set for a verb that also lets go: AddLine then adds a second event of this kind, one frame
    // later.
    std::optional<Kind> release;
};

constexpr Verb kVerbs[] = {
    {"click", Kind::PointerDown, Kind::PointerUp},
    {"down", Kind::PointerDown},
    {"move", Kind::PointerMove},
    {"up", Kind::PointerUp},
    {"wheel", Kind::Wheel},
    {"key", Kind::KeyDown, Kind::KeyUp},
    {"keydown", Kind::KeyDown},
    {"keyup", Kind::KeyUp},
    {"text", Kind::Text},
    {"compose", Kind::Composition},
    {"tilt", Kind::Tilt},
    {"focus", Kind::FocusGained},
    {"blur", Kind::FocusLost},
    {"pause", Kind::Paused},
    {"resume", Kind::Resumed},
    {"quit", Kind::Quit},
};

// Expects a line without leading blanks, and leaves it so for the next call: "10 click 640 360"
// gives "10" and leaves "click 640 360". At the end of the line the word is empty, which the
// callers report or take as a default.
std::string_view TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = Trim(line.substr(word.size()));
    return word;
}

template <class Value>
Value Expected(std::optional<Value> value, std::string_view what, std::string_view word) {
    if (!value) throw Error("expected {}, got \"{}\"", what, word);
    return *value;
}

Vector3 TakeNumbers(std::string_view& line, int count) {
    Vector3 numbers;
    for (int index = 0; index < count; ++index) {
        const std::string_view word = TakeWord(line);
        const auto number = ParseNumber<float>(word);
        // Infinity and NaN are refused like a word that is no number, so they cannot reach a
        // position or an amount.
        numbers[index] = Expected(number && std::isfinite(*number) ? number : std::nullopt, "a number", word);
    }
    return numbers;
}

int TakePointer(std::string_view& line) {
    const std::string_view word = TakeWord(line);
    // The pointer may be left out, and then stands for the left mouse button. A finger's number
    // has to fit in a byte, 0 to 255.
    if (word.empty()) return kMouseLeft;
    if (word == "right") return kMouseRight;
    if (word == "middle") return kMouseMiddle;
    return Expected(ParseNumber<uint8_t>(word), "a finger's number, \"right\" or \"middle\"", word);
}

const Verb& TakeVerb(std::string_view& line) {
    const std::string_view word = TakeWord(line);
    for (const Verb& verb : kVerbs)
        if (verb.name == word) return verb;
    throw Error("expected an event such as click, key or text, got \"{}\"", word);
}

DeviceEvent TakeArguments(Kind kind, std::string_view& line) {
    switch (kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: {
            const Vector2 position = TakeNumbers(line, 2);
            return {kind, TakePointer(line), position};
        }
        case Kind::Wheel: return {.kind = kind, .amount = TakeNumbers(line, 2)};
        case Kind::Tilt: return {.kind = kind, .amount = TakeNumbers(line, 3)};
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const std::string_view word = TakeWord(line);
            const std::optional<Key> key = KeyNamed(word);
            if (!key) throw Error("expected a key's name, got \"{}\"{}", word, KeyNamesHint(word));
            return {.kind = kind, .key = *key};
        }
        case Kind::Text:
        // Takes the rest of the line, blanks within it included, and leaves it empty so that the
        // check for the line's end in AddLine passes.
        case Kind::Composition: return {.kind = kind, .text = std::string(std::exchange(line, {}))};
        default: return {kind};
    }
}

}  // namespace

Replay::Replay(std::string_view text, std::span<const std::string> marks) {
    int number = 0;
    for (std::string_view line : Split(SkipByteOrderMark(text), '\n'))
        Within(fmt::format("line {}", ++number), [&] { AddLine(Trim(line), marks); });
    // Lines may stand in any order, and a release is stored right after its press. Two clicks
    // written for frame 10 are stored as 10, 11, 10, 11 and sorted to 10, 10, 11, 11; being
    // stable, the sort keeps the written order within a frame.
    for (Section& section : sections) std::ranges::stable_sort(section.entries, std::less(), &Entry::frame);
}

void Replay::AddLine(std::string_view line, std::span<const std::string> marks) {
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view word = TakeWord(line);
    if (word == "from") return CountFrom(line, marks);
    // Read as 32 bits but kept in 64, so adding the release's one frame, or a section's start,
    // cannot overflow.
    const int64_t when = Expected(ParseNumber<uint32_t>(word), "a frame's number or \"from\"", word);
    const Verb& verb = TakeVerb(line);
    DeviceEvent event = TakeArguments(verb.kind, line);
    if (!line.empty()) throw Error("expected the end of the line, got \"{}\"", line);
    std::deque<Entry>& entries = sections[current].entries;
    entries.push_back({when, event});
    if (verb.release) {
        event.kind = *verb.release;
        entries.push_back({when + 1, event});
    }
}

void Replay::CountFrom(std::string_view mark, std::span<const std::string> marks) {
    if (std::ranges::find(marks, mark) == marks.end())
        throw Error("expected a mark to count from ({}), got \"{}\"",
                    marks.empty() ? "this program reaches none" : fmt::format("{}", fmt::join(marks, ", ")), mark);
    const auto found = std::ranges::find(sections, mark, &Section::mark);
    // A mark that was named before goes on with its old section. For a new one this is the index
    // that push_back is about to fill, so it has to be worked out while the iterators are still
    // valid.
    current = size_t(found - sections.begin());
    if (found == sections.end()) sections.push_back({.mark = std::string(mark)});
}

// Frames count from 1, since the number goes up first. With a mark reached in frame 30, an entry
// for frame 5 goes out in frame 35. Events of different sections that fall in one frame go out
// section by section, not in the order of their lines.
void Replay::Advance(FunctionRef<void(DeviceEvent)> take) {
    ++frame;
    for (Section& section : sections) {
        if (!section.start) continue;
        for (auto& due = section.entries; !due.empty() && *section.start + due.front().frame <= frame; due.pop_front())
            take(std::move(due.front().event));
    }
}

void Replay::Reach(std::string_view mark) {
    // Only the first time counts: a mark that is reached again does not move its section's start.
    for (Section& section : sections)
        if (section.mark == mark && !section.start) section.start = frame;
}

}  // namespace tamrel
