/*
 * Checks which modules a state offers with and without sockets, and tests the struct module's
 * packing against fixed bytes. The struct tests go through tables of formats, comparing packed
 * bytes as hex and unpacking them again. The refusal cases look for a telling part of each
 * message.
 */
#include "module_fixture.h"

namespace tamrel {
namespace {

using Modules = ModuleFixture;

// Passes true to the fixture, which is the one difference from `Modules`.
struct ModulesWithSockets : ModuleFixture {
    ModulesWithSockets() : ModuleFixture(true) {}
};

TEST_F(Modules, JsonIsLoadedAndSocketsAreNot) {
    // Neither opening the modules nor the fixture's own script may leave anything on the stack.
    EXPECT_EQ(lua_gettop(state.get()), 0);
    // Two absent preload entries are both nil, so the table built from them equals an empty one.
    Run(R"lua(
        assert(package.loaded.cjson == cjson)
        same(cjson.decode('{"a":[1,2]}'), {a = {1, 2}})
        assert(not pcall(cjson.decode, "{"))
        same(package.loaded["cjson.safe"].decode("{"), nil)
        same({package.preload["socket.core"], package.preload["mime.core"]}, {}))lua");
}

TEST_F(ModulesWithSockets, CanBeRequired) {
    // With an empty search path for C libraries, `require` can't load one from disk, so the
    // modules must come with the state.
    Run(R"lua(
        package.cpath = ""
        assert(require("socket.core").tcp()):close()
        same(require("mime.core").b64("abc"), "YWJj"))lua");
}

TEST_F(Modules, StructPacksAndUnpacksEveryFormat) {
    // unpack returns the position after the last byte it read as an extra result, hence the
    // `#bytes + 1`. With "<!4 b d x h", `b` takes byte 0, `d` is aligned to 4 and fills 4 to 11,
    // `x` is byte 12, and `h` is aligned to 14, giving 16 bytes. In "Bc0B", read from position 3,
    // the 3 becomes the length of `c0`, then 7 is read, and 8 is the next position.
    Run(R"lua(
        require "struct"
        local hex = require("pb").tohex
        for _, case in ipairs{
            {">bBhH", {-1, 255, -2, 258}, "FF FF FF FE 01 02"},
            {"<i I", {-2, 4000000000}, "FE FF FF FF 00 28 6B EE"},
            {">i3<I3", {-2, 66051}, "FF FF FE 03 02 01"},
            {">lLT", {-2^40, 2^63, 1}, "FF FF FF 00 00 00 00 00 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
            {"<i9", {-2}, "FE FF FF FF FF FF FF FF FF"},
            {">fd", {1.5, -2}, "3F C0 00 00 C0 00 00 00 00 00 00 00"},
            {"<!4 b d x h", {1, 0, 2}, "01 00 00 00 00 00 00 00 00 00 00 00 00 00 02 00"},
            {"c2sc", {"ab", "cd", "e"}, "61 62 63 64 00 65"},
        } do
            local format, values = case[1], case[2]
            local bytes = struct.pack(format, unpack(values))
            same(hex(bytes), case[3])
            values[#values + 1] = #bytes + 1
            same({struct.unpack(format, bytes)}, values)
        end
        same(struct.pack("Bc0c2", 3, "abc", "long"), "\3abclo")
        same({struct.unpack("Bc0B", "??\3abc\7", 3)}, {"abc", 7, 8})
        same({struct.size("bi"), struct.size("!bd"), struct.size("!2bic3")}, {5, 16, 9}))lua");
}

TEST_F(Modules, StructRefusesBadFormatsAndShortData) {
    // Sizes are checked against the data before reading: "\255abc" asks `c0` for 255 bytes where 3
    // are left. Positions 0 and 5 both lie outside "abc". The last case would return 100000
    // values, more than the Lua stack takes, and must fail as an ordinary error.
    Run(R"lua(
        local struct = require "struct"
        fails("struct.pack: invalid format option 'z'", struct.pack, "z")
        fails("number expected", struct.pack, "i")
        fails("64 bits", struct.pack, "i", 0/0)
        fails("too short", struct.pack, "c2000000000", "a")
        fails("too large", struct.size, "c99999999999999999999")
        fails("1 to 32", struct.size, "i33")
        fails("power of 2", struct.size, "!3")
        fails("no fixed size", struct.size, "s")
        fails("too short", struct.unpack, "i", "abc")
        fails("too short", struct.unpack, "bc0", "\255abc")
        fails("previous size", struct.unpack, "c0", "1")
        fails("unfinished", struct.unpack, "s", "abc")
        fails("outside", struct.unpack, "b", "abc", 0)
        fails("outside", struct.unpack, "b", "abc", 5)
        fails("too many results", struct.unpack, ("b"):rep(1e5), ("x"):rep(1e5)))lua");
}

}  // namespace
}  // namespace tamrel
