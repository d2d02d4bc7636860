#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/bytes.h"
#include "base/error.h"
#include "base/function_ref.h"

namespace tamrel {

/// One message to or from the game server. On the wire its body follows a big-endian header: the length of the whole
/// frame (int32), the message id (int32) and the sequence (int16).
struct GameFrame {
    static constexpr size_t kHeaderSize = 10;

    int32_t msgid = 0;
    int16_t sequence = 0;
    ByteView body;

    size_t Length() const { return kHeaderSize + body.size(); }
};

/// A header announces less than its own size, or more than the reader takes, so nothing from there on can be cut.
class BadFrameLength : public Error {
public:
    BadFrameLength(int32_t length, size_t maxLength, ByteView header)
        : Error("a frame's length must be {}, got {}", Expected(length, maxLength), length),
          length(length),
          header(header) {}

    int32_t length;
    Bytes header;

private:
    static std::string Expected(int32_t length, size_t maxLength) {
        if (std::cmp_less(length, GameFrame::kHeaderSize)) return fmt::format("at least {}", GameFrame::kHeaderSize);
        return fmt::format("at most {}", maxLength);
    }
};

Bytes WriteFrame(const GameFrame& frame);

/// Takes the first frame off `bytes`, into which its body points. Gives nothing while it is not whole. A header that
/// announces more than `maxLength` is refused as soon as it is there, before any of its body.
std::optional<GameFrame> TakeFrame(ByteView& bytes, size_t maxLength = INT32_MAX);

/// Cuts a stream that arrives in pieces. It holds only bytes that it was given, and never more than one frame of at
/// most `maxLength` and the bytes of one `Feed`.
class FrameCutter {
public:
    using Taker = FunctionRef<void(const GameFrame& frame, ByteView asReceived)>;

    FrameCutter() = default;
    explicit FrameCutter(size_t maxLength) : maxLength(maxLength) {}

    /// Hands over every frame that these bytes complete. After a `BadFrameLength` it must not be fed again.
    void Feed(ByteView bytes, Taker take);

private:
    size_t maxLength = INT32_MAX;
    Bytes held;
};

}  // namespace tamrel
