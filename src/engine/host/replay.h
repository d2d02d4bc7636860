#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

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
///
/// Positions are pixels from the bottom left. `click` and `key` let go in the next frame.
class Replay {
public:
    Replay() = default;

    /// A mistake is reported with its line.
    explicit Replay(std::string_view text);

    /// Hands over the events of the next frame.
    void Advance(FunctionRef<void(DeviceEvent)> take);

private:
    struct Entry {
        int64_t frame;
        DeviceEvent event;
    };

    void AddLine(std::string_view line);

    std::deque<Entry> entries;
    int64_t frame = 0;
};

}  // namespace tamrel
