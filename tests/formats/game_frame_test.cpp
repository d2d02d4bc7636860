/*
 * Checks the bytes of a message frame and that a stream is cut back into the same frames however
 * it is split.
 */
#include "formats/game_frame.h"

#include "support/expect.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

TEST(GameFrame, HasABigEndianHeaderThatCountsItself) {
    // The length is 10 bytes of header plus 2 of body, 12 in all. The body is a literal of its own
    // because "ab" would otherwise continue the hex escape before it.
    EXPECT_EQ(WriteFrame({1009, -2, "ab"}), "\0\0\0\x0C\0\0\x03\xF1\xFF\xFE"s + "ab");
}

TEST(GameFrame, IsCutTheSameHoweverTheBytesArrive) {
    const Bytes stream = WriteFrame({-7, 1, ""}) + WriteFrame({8, -300, "hi"});
    // Each bit says whether the stream is split after that byte.
    for (uint32_t splits = 0; splits < 1U << (stream.size() - 1); ++splits) {
        FrameCutter cutter;
        Bytes again;
        size_t from = 0;
        for (size_t to = 1; to <= stream.size(); ++to) {
            if (to < stream.size() && !(splits >> (to - 1) & 1)) continue;
            cutter.Feed(ByteView(stream).substr(from, to - from), [&](auto, ByteView whole) { again += whole; });
            from = to;
            // The frames are 10 and 12 bytes long. Each must be handed over as soon as its last
            // byte is fed, not with a later piece.
            ASSERT_EQ(again.size(), to < 10 ? 0U : to < 22 ? 10U : 22U) << splits;
        }
        ASSERT_EQ(again, stream) << splits;
    }
}

}  // namespace
}  // namespace tamrel
