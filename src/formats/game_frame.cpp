/*
 * Builds frames and cuts them off a stream of bytes. `FrameCutter::Feed` joins new bytes to those
 * it held, calls `TakeFrame` until no whole frame is left, and keeps the remainder for the next
 * call.
 */
#include "formats/game_frame.h"

#include <utility>

#include "formats/byte_writer.h"

namespace tamrel {
namespace {

template <class Number>
Number NumberAt(ByteView header, size_t offset) {
    // Shifts are done unsigned, and the last cast restores the sign: FF FE as an int16 is 65534,
    // then -2.
    std::make_unsigned_t<Number> value = 0;
#pragma GCC unroll 4
    for (size_t i = 0; i < sizeof(Number); ++i) value = value << 8 | static_cast<uint8_t>(header[offset + i]);
    return static_cast<Number>(value);
}

}  // namespace

Bytes WriteFrame(const GameFrame& frame) {
    if (!std::in_range<int32_t>(frame.Length())) throw Error("{} bytes do not fit in a frame", frame.body.size());
    return ByteWriter(std::endian::big)
        .Write<int32_t>(static_cast<int32_t>(frame.Length()))
        .Write<int32_t>(frame.msgid)
        .Write<int16_t>(frame.sequence)
        .Append(frame.body)
        .Finish();
}

std::optional<GameFrame> TakeFrame(ByteView& bytes, size_t maxLength) {
    constexpr size_t kHeaderSize = GameFrame::kHeaderSize;
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const auto length = NumberAt<int32_t>(bytes, 0);
    // These comparisons go by value, so a negative length is less than 10 and not a huge unsigned
    // number.
    if (std::cmp_less(length, kHeaderSize) || std::cmp_greater(length, maxLength))
        throw BadFrameLength(length, maxLength, bytes.substr(0, kHeaderSize));
    if (std::cmp_greater(length, bytes.size())) return std::nullopt;

    const ByteView whole = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return GameFrame{NumberAt<int32_t>(whole, 4), NumberAt<int16_t>(whole, 8), whole.substr(kHeaderSize)};
}

void FrameCutter::Feed(ByteView bytes, Taker take) {
    ByteView rest = held.append(bytes);
    // `rest` already starts after the frame, so stepping back by its length finds its first byte.
    while (const auto frame = TakeFrame(rest, maxLength))
        take(*frame, {rest.data() - frame->Length(), frame->Length()});
    // Erasing waits until the loop ends, because the frames and `rest` point into `held`.
    held.erase(0, held.size() - rest.size());
}

}  // namespace tamrel
