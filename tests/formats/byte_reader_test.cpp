/*
 * Pins down the byte layout of the binary writer and checks that the reader takes it back and
 * refuses damaged lengths.
 */
#include "formats/byte_reader.h"

#include "formats/byte_writer.h"
#include "support/expect.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

TEST(ByteWriter, WritesNumbersInTheOrderAskedFor) {
    // Little endian is the default: the integer comes out reversed, 1.0f is 0x3F800000 and a bool
    // takes one byte.
    EXPECT_EQ(ToHex(ByteWriter().Write<int32_t>(0x01020304).Write<float>(1).Write<bool>(true).Finish()),
              "040302010000803f01");
    EXPECT_EQ(ToHex(ByteWriter(std::endian::big).Write<int32_t>(0x01020304).Write<int16_t>(-2).Finish()),
              "01020304fffe");
}

TEST(ByteReader, ReadsBackBothKindsOfString) {
    const std::string text(300, 'x');
    const Bytes bytes = ByteWriter().WriteVarString(text).WriteInt32String("地图").Write<int64_t>(-5).Finish();
    // The length 300 is stored in groups of seven bits, lowest first: 44 with the continuation bit
    // is 0xAC, then 300 / 128 = 2.
    EXPECT_EQ(ToHex(bytes.substr(0, 2)), "ac02");

    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadVarString(), text);
    EXPECT_EQ(reader.ReadInt32String(), "地图");
    EXPECT_EQ(reader.Read<int64_t>(), -5);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, RefusesLengthsThatTheDataCannotHold) {
    EXPECT_FAILS(ByteReader("abc").Read<int32_t>(), "ends early");
    // These five bytes spell 2^31 - 1, the largest int32 length, with no data behind them.
    EXPECT_FAILS(ByteReader("\xff\xff\xff\xff\x07").ReadVarString(), "ends early");
    EXPECT_FAILS(ByteReader("\x80\x80\x80\x80\x80\x01").ReadVarString(), "more than 5 bytes");
    EXPECT_FAILS(ByteReader("\xff\xff\xff\xff").ReadInt32String(), "count -1");
    // Two elements of 4 bytes need 8, but 7 follow. The literal is split because "\0" followed by
    // digits would be read as one octal escape.
    EXPECT_FAILS(ByteReader("\x02\0\0\0"
                            "1234567"s)
                     .ReadCount(4),
                 "count 2");
}

}  // namespace
}  // namespace tamrel
