/*
 * Tests the byte-level parts of the pb modules: buffers that write, slices that read, number
 * conversions and file access. The fixture's constructor loads the modules into the globals `pb`,
 * `buffer` and `slice`, which the scripts build on. Buffers and slices are checked against each
 * other and against fixed bytes, and also after being deleted, even from a finaliser in the middle
 * of an operation.
 */
#include "module_fixture.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

struct PbBytes : ModuleFixture {
    PbBytes() { Run("pb, buffer, slice = require 'pb', require 'pb.buffer', require 'pb.slice'"); }
};

TEST_F(PbBytes, BuffersWriteWhatSlicesRead) {
    // Each row is a format, a value and its bytes, checked in both directions. For 300, the low
    // seven bits 0x2C get the continuation bit and give AC, then 02 follows. `j` and `J` are
    // zigzag, so -2 becomes 3. For `U`, 2^64 is written as the largest 64-bit number, which reads
    // back as 2^64 because a double can't hold 2^64 - 1.
    Run(R"lua(
        local minusOne = "FF FF FF FF FF FF FF FF FF 01"
        for _, case in ipairs{
            {"v", 300, "AC 02"}, {"d", 1, "01 00 00 00"}, {"q", 2^32, "00 00 00 00 01 00 00 00"},
            {"s", "hi", "02 68 69"}, {"b", true, "01"}, {"f", 1.5, "00 00 C0 3F"}, {"F", -2, "00 00 00 00 00 00 00 C0"},
            {"i", -1, minusOne}, {"j", -2, "03"}, {"u", 2^32 - 1, "FF FF FF FF 0F"}, {"x", 2^31, "00 00 00 80"},
            {"y", -2, "FE FF FF FF"}, {"I", -1, minusOne}, {"J", -2^32, "FF FF FF FF 1F"}, {"U", 2^64, minusOne},
            {"X", 2^63, "00 00 00 00 00 00 00 80"}, {"Y", -2, "FE FF FF FF FF FF FF FF"},
        } do
            same(buffer.new():pack(case[1], case[2]):tohex(), case[3])
            same(slice.unpack(pb.fromhex(case[3]), case[1]), case[2])
        end)lua");
}

TEST_F(PbBytes, BuffersNestAndInsertLengths) {
    // Parentheses put the length of what they enclose in front: "ab" gets 2, and the outer group
    // of four bytes gets 4. `#` does so afterwards, for everything behind the given length: after
    // "ab", adding "cde" and then `#` with 2 gives "ab\3cde". A buffer may also be packed into
    // itself. The last line shows that a failed pack leaves the contents as they were.
    Run(R"lua(
        same(buffer.pack("v(v(c))", 1, 2, "ab"), "\1\4\2\2ab")
        local b = buffer.new("a", slice.new("xbx", 2, 2))
        same(b:pack("c#", "cde", #b):result(), "ab\3cde")
        same({#b, b:result(2, -3), b:tohex(-1)}, {6, "b\3c", "65"})
        same(b:reset("z"):pack("s", b):result(), "z\1z")
        fails("unmatched '('", b.pack, b, "(")
        fails("unmatched ')'", b.pack, b, ")")
        fails("earlier length", b.pack, b, "#", 99)
        fails("value expected", b.pack, b, "b")
        same(b:result(), "z\1z"))lua");
}

TEST_F(PbBytes, SlicesSeekAndEnterNestedValues) {
    // After `v` reads 1, the position is 2. `enter` reads the length 4 and limits the slice to
    // bytes 3 to 6. There `v` reads 2, `*` seeks to 1, `+` moves on by 2, and `c` takes "ab".
    // Leaving both inner levels continues behind the entered value, at the 9. Positions within a
    // level count from its start, while `level(2)` reports them for the whole slice.
    Run(R"lua(
        local s = slice.new("\1\4\2\2ab\9")
        same({s:unpack("v@")}, {1, 2})
        same({s:enter():level(), #s, s:result()}, {2, 4, "\2\2ab"})
        same({s:unpack("v@*+c", 1, 2, 2)}, {2, 2, "ab"})
        same({s:level(2)}, {7, 3, 6})
        same({select("#", s:unpack("vv")), s:enter(-2):result()}, {1, "ab"})
        same({select(2, s:leave(2)), s:unpack("v")}, {1, 9})
        same({#s, #s:reset(), s:reset("abc", 2):result()}, {0, 7, "bc"})
        fails("cannot leave", s.leave, s)
        fails("no level", s.level, s, 2)
        fails("cut short", s.enter, s)
        fails("cut short", s.unpack, s, "c", -1)
        fails("cut short", slice.unpack, "\128", "v"))lua");
}

TEST_F(PbBytes, UseAfterDeleteIsAnError) {
    // Deleting twice is harmless and the length is then 0, but reading or writing is an error
    // until `reset` gives the object new contents.
    Run(R"lua(
        for _, value in ipairs{buffer.new("abc"), slice.new("abc")} do
            value:delete()
            value:delete()
            same(#value, 0)
            fails("was deleted", value.result, value)
            fails("was deleted", value.pack or value.unpack, value, "v", 1)
            same(value:reset("again"):result(), "again")
        end)lua");
}

TEST_F(PbBytes, FinalisersMayDeleteWhatIsInUse) {
    // A pause of 0 makes the collector start a new cycle at once, so finalisers run during the
    // allocations of the very calls under test. newproxy is used because a plain table's __gc
    // isn't honoured here. Each call may either fail or deliver the right bytes, but must not
    // return anything else.
    Run(R"lua(
        local text = ("x"):rep(100)
        local b, s = buffer.new(), slice.new()
        collectgarbage("setpause", 0)
        for i = 1, 3000 do
            getmetatable(newproxy(true)).__gc = function() b:delete() s:delete() end
            local ok, got = pcall(b.result, b:reset(text))
            assert(not ok or got == text)
            pcall(b.pack, b:reset(text), "sss", i, i + 0.5, s)
            ok, got = pcall(s.unpack, s:reset(text), "cc", 50, 50)
            assert(not ok or got == text:sub(51))
        end)lua");
}

TEST_F(PbBytes, ConversionsKeepEveryBit) {
    // Values beyond the 53 bits that a double holds exactly travel as strings with "#". Zigzag
    // turns the lowest sint32, -2^31, into 2^32 - 1, and the lowest sint64 into all ones. The
    // floating-point rows show the bit pattern as an integer.
    Run(R"lua(
        local conv = require "pb.conv"
        pb.option "int64_as_hexstring"
        for _, case in ipairs{
            {"int32", -1, -1}, {"uint32", 2^32 - 1, 2^32 - 1}, {"sint32", -2^31, 2^32 - 1},
            {"sint64", "#-0x8000000000000000", "#0xFFFFFFFFFFFFFFFF"},
            {"float", 1.5, 0x3FC00000}, {"double", 0.1, "#0x3FB999999999999A"},
        } do
            same(conv["encode_" .. case[1]](case[2]), case[3])
            same(conv["decode_" .. case[1]](case[3]), case[2])
        end
        same({conv.encode_uint32(-1), conv.decode_int32(2^32 - 1)}, {2^32 - 1, -1}))lua");
}

TEST_F(PbBytes, FilesAreDumpedAndReadWithFailuresAsResults) {
    const TempFolder folder;
    Run("path = '" + folder / "file" + "'");
    // Has to start before the script that calls pbio.write, whose output is compared at the end.
    testing::internal::CaptureStdout();
    // The zero byte must survive both writing and reading. `path` is a file, so nothing can be
    // created below it, and that dump returns nil instead of raising an error.
    Run(R"lua(
        local pbio = require "pb.io"
        local nothing, message = pbio.read(path)
        assert(nothing == nil and message:find(path, 1, true))
        assert(pbio.dump(path, "a\0", buffer.new("b")))
        same(pbio.read(path), "a\0b")
        same(pbio.dump(path .. "/below", ""), nil)
        assert(pbio.write("to ", "output")))lua");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to output");
}

}  // namespace
}  // namespace tamrel
