/*
 * Builds texture pack files by hand from plain integers and compressed pixels and checks that
 * index, entries, progress list and offset table are read strictly. An index must describe ranges
 * that fit the pack and do not overlap, and an entry must unpack to just the bytes its header
 * implies. The progress list is the exception that keeps what was read before a cut.
 */
#include "formats/texture_pack.h"

#include <gmock/gmock.h>

#include "base/compression.h"
#include "base/error.h"
#include "formats/byte_writer.h"
#include "formats/offset_table.h"
#include "support/expect.h"
#include "support/hostile_files.h"
#include "support/resident_memory.h"

namespace tamrel {
namespace {

using testing::ElementsAre;

constexpr int kMostSide = 4096;

Bytes Numbers(std::initializer_list<int32_t> numbers) {
    ByteWriter writer;
    for (const int32_t number : numbers) writer.Write<int32_t>(number);
    return writer.Finish();
}

Bytes Entry(int32_t width, int32_t height, int32_t format, size_t pixelBytes) {
    // The header is six integers, 24 bytes: two offsets, width, height, format and the packed
    // length. The caller picks the unpacked size freely, so it can disagree with the header.
    const Bytes packed = Compress(Bytes(pixelBytes, 'x'));
    return Numbers({-1, 2, width, height, format, int32_t(packed.size())}) + packed;
}

TEST(TexturePackIndex, IsCheckedAgainstThePackAndItself) {
    // After the number of entries and the pack size of 100 come position, key and count for each.
    // The ranges 60 to 100 and 0 to 60 touch without overlapping, and neither their order nor a
    // negative key matters.
    const PackIndex index = PackIndex::Read(Numbers({2, 100, 60, 7, 40, 0, -9, 60}));
    EXPECT_EQ(index.entries.at(7).position, 60);
    EXPECT_EQ(index.entries.at(-9).count, 60);

    // In order: a missing entry, a negative number of entries, a negative pack size, a negative
    // position, a range ending at 110, a sum that overflows 32 bits, 23 bytes where the header
    // alone takes 24, a repeated key, and two ranges sharing byte 29.
    for (const Bytes& bad :
         {Numbers({1, 100}), Numbers({-1, 100}), Numbers({0, -1}), Numbers({1, 100, -1, 7, 30}),
          Numbers({1, 100, 80, 7, 30}), Numbers({1, 100, INT32_MAX, 7, INT32_MAX}), Numbers({1, 100, 0, 7, 23}),
          Numbers({2, 100, 0, 7, 30, 30, 7, 30}), Numbers({2, 100, 0, 7, 30, 29, 8, 30})})
        EXPECT_THROW(PackIndex::Read(bad), Error) << ToHex(bad);
}

TEST(TexturePackEntry, HasExactlyThePixelsOfItsHeader) {
    EXPECT_EQ(PackEntry::Read(Entry(2, 3, 1, 24), kMostSide).offsetX, -1);
    // Format 3 takes one byte a pixel, where format 1 takes four.
    EXPECT_EQ(PackEntry::Read(Entry(2, 3, 3, 6), kMostSide).pixels, "xxxxxx");
    EXPECT_FAILS(PackEntry::Read(Entry(2, 3, 1, 24), 2),
                 "a picture of 2x3 pixels is outside the limit of 1 to 2 pixels a side");

    // The sides -2 and -3 multiply to the same 6 pixels as 2 and 3, so a check of the byte count
    // alone would let them pass.
    for (const Bytes& bad : {Entry(2, 3, 1, 23), Entry(2, 3, 1, 25), Entry(-2, -3, 1, 24), Entry(2, 3, 9, 24),
                             Entry(16384, 16384, 1, 4), Entry(2, 3, 1, 24).substr(0, 30), Bytes(60, '\0')})
        EXPECT_THROW(PackEntry::Read(bad, kMostSide), Error) << ToHex(bad);
}

TEST(TexturePackEntry, UnpacksNoMoreThanItsHeaderImplies) {
    const Bytes bomb = PackedZeros(size_t{1} << 30);
    // This header implies exactly the 1 GiB that the data unpacks to, so the limit on sides has to
    // refuse it.
    const Bytes wide = Numbers({0, 0, 16384, 16384, 1, int32_t(bomb.size())}) + bomb;
    // Here the sides are fine and 64 * 64 * 4 = 16384 bytes are due, so unpacking must stop there
    // instead of running to the end.
    const Bytes small = Numbers({0, 0, 64, 64, 1, int32_t(bomb.size())}) + bomb;
    const size_t peak = PeakGrowthDuring([&] {
        EXPECT_FAILS(PackEntry::Read(wide, kMostSide), "16384x16384 pixels is outside the limit of 1 to 4096");
        EXPECT_FAILS(PackEntry::Read(small, kMostSide), "more than its limit of 16384 bytes");
    });
    if (ResidentMemoryTells()) {
        EXPECT_LT(peak, 1 << 20);
    }
}

TEST(TexturePackProgress, KeepsTheKeysBeforeACut) {
    const Bytes list = WritePackProgress({3, 5, 8});
    EXPECT_EQ(list, Numbers({3, 3}) + '\1' + Numbers({5}) + '\1' + Numbers({8}) + '\1');
    std::set<int32_t> keys;
    // The count with no key behind it is accepted and adds nothing.
    ReadPackProgress(list.substr(0, 4), keys);
    // The cut takes the byte after key 8, so 8 does not count. Keys go into the caller's set as
    // they are read, which is why 3 and 5 outlast the exception.
    EXPECT_THROW(ReadPackProgress(list.substr(0, list.size() - 1), keys), Error);
    EXPECT_THAT(keys, ElementsAre(3, 5));
}

TEST(OffsetTable, IsReadWholeOrNotAtAll) {
    const Bytes table =
        Numbers({1}) + "\3run" + Numbers({1, std::bit_cast<int32_t>(1.5f), std::bit_cast<int32_t>(-2.f)});
    EXPECT_THAT(ReadOffsetTable(table).at(0).frames, ElementsAre(Vector2(1.5, -2)));
    EXPECT_EQ(WriteOffsetTable(ReadOffsetTable(table)), table);
    for (size_t size = 0; size < table.size(); ++size) EXPECT_THROW(ReadOffsetTable(table.substr(0, size)), Error);
}

}  // namespace
}  // namespace tamrel
