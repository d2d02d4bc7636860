#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "engine/host/device_event.h"

namespace tamrel {

/// Events written down, one a line, each after the number of the frame (from 1) in which it happens:
///
///     # A comment.
///     10 click 640 360        also: down, move, up; then optionally a finger's number, "right" or "middle"
///     20 wheel 0 -1
///     30 key Enter            also: keydown, keyup
///     40 text 你好 world      also: compose
///     50 tilt 0 -1 0
///     60 quit                 also: focus, blur, pause, resume
///     from StartUp
///     5 click 900 250         in the fifth frame after the one in which the mark "StartUp" was reached
///
/// Positions are pixels from the bottom left. `click` and `key` let go in the next frame. The lines after "from" and
/// a mark count their frames from the frame in which the program reached that mark, up to the next "from".
class Replay {
public:
    Replay() = default;

    /// A mistake is reported with its line. `marks` names those that the program reaches.
    explicit Replay(std::string_view text, std::span<const std::string> marks = {});

    /// Hands over the events of the next frame.
    void Advance(FunctionRef<void(DeviceEvent)> take);

    /// The lines that count from this mark count from the frame that is running now.
    void Reach(std::string_view mark);

private:
    struct Entry {
        int64_t frame;
        DeviceEvent event;
    };

    struct Section {
        std::string mark;              ///< Empty for the lines before any "from".
        std::optional<int64_t> start;  ///< The frame that the lines count from, once the mark has been reached.
        std::deque<Entry> entries;
    };

    void AddLine(std::string_view line, std::span<const std::string> marks);
    void CountFrom(std::string_view mark, std::span<const std::string> marks);

    std::vector<Section> sections{Section{.start = 0}};
    size_t current = 0;  ///< The section that the lines being read go to.
    int64_t frame = 0;
};

}  // namespace tamrel
