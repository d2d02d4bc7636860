#pragma once

#include <cstdint>
#include <optional>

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

/// A header announces less than its own size, so nothing from there on can be cut.
class BadFrameLength : public Error {
public:
    BadFrameLength(int32_t length, ByteView header)
        : Error("a frame's length must be at least {}, got {}", GameFrame::kHeaderSize, length),
          length(length),
          header(header) {}

    int32_t length;
    Bytes header;
};

Bytes WriteFrame(const GameFrame& frame);

/// Takes the first frame off `bytes`, into which its body points. Gives nothing while it is not whole.
std::optional<GameFrame> TakeFrame(ByteView& bytes);

/// Cuts a stream that arrives in pieces. It holds only bytes that it was given, whatever length they announce.
class FrameCutter {
public:
    using Taker = FunctionRef<void(const GameFrame& frame, ByteView asReceived)>;

    /// Hands over every frame that these bytes complete. After a `BadFrameLength` it must not be fed again.
    void Feed(ByteView bytes, Taker take);

private:
    Bytes held;
};

}  // namespace tamrel
