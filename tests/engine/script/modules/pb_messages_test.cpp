/*
 * Checks the pb module's encoding and decoding of whole messages, mostly by comparing it with the
 * protoc program. The fixture writes two schemas into a temporary folder, has protoc compile them
 * and loads the results, so protoc must be on the path. Tests then set options, which stay in
 * force until another one replaces them, and compare tables and bytes. Later tests cover reloading
 * and separate states, hooks that interfere with a running call, and broken input.
 */
#include "module_fixture.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

// The number of `color` is 2^29 - 1, the highest that a field may have, and BACK is negative,
// which takes ten bytes as a varint. proto3 packs repeated numbers by default, so `loose` turns
// that off to cover the other form. `Old` comes from the imported file and has no package.
constexpr std::string_view kNewSchema = R"(
    syntax = "proto3";
    package game;
    import "old.proto";
    enum Color { NONE = 0; RED = 1; BACK = -1; }
    message Scalars {
        double d = 1; float f = 2; int32 i32 = 3; int64 i64 = 4; uint32 u32 = 5; uint64 u64 = 6; sint32 s32 = 7;
        sint64 s64 = 8; fixed32 x32 = 9; fixed64 x64 = 10; sfixed32 y32 = 11; sfixed64 y64 = 12; bool b = 13;
        string s = 14; bytes raw = 15; Color color = 536870911;
    }
    message Item { int32 id = 1; string name = 2; }
    message Bag {
        repeated sint32 packed = 1; repeated int32 loose = 2 [packed = false]; repeated Item items = 3;
        map<string, int32> counts = 4; map<int32, Item> slots = 5; repeated Color colors = 6;
        oneof owner { int32 player = 7; Item chest = 8; }
        optional int32 weight = 9; Item best = 10; Old old = 11;
    }
    message Node { Node left = 1; Node right = 2; bytes data = 3; })";

// Covers what proto3 lacks: required fields, declared defaults, a group and extensions. `note`
// uses the first number of the extension range, and a test adds another at 150. Here `list` is
// unpacked by default and `tight` asks for packing.
constexpr std::string_view kOldSchema = R"(
    syntax = "proto2";
    message Old {
        enum Mode { SLOW = 5; FAST = 6; }
        required int32 id = 1; optional int64 big = 2 [default = -5000000000]; optional bytes raw = 3 [default = "\0a"];
        optional Mode mode = 4 [default = FAST]; optional bool on = 5 [default = true];
        optional double limit = 6 [default = -inf]; repeated int32 list = 7; repeated int32 tight = 8 [packed = true];
        optional group Extra = 9 { optional int32 inner = 1; }
        extensions 100 to 200;
    }
    extend Old { optional string note = 100; })";

/// Scripts get `protoc(arguments, input)`, and `agree(type, text, table)`, which checks both directions against it.
struct PbMessages : ModuleFixture {
    // Both schema files must exist before protoc runs, as new.proto imports the other. protoc
    // leaves imports out of its output, so each set is loaded by itself, and the new one goes
    // first although it refers to `Old`. `agree` decodes protoc's bytes, lets protoc decode ours,
    // and finally compares the bytes themselves, so field order counts too. Defaults are switched
    // off so that decoded tables hold just what was sent.
    PbMessages() {
        folder.Write("new.proto", kNewSchema);
        folder.Write("old.proto", kOldSchema);
        Run("folder = '" + folder.Path() + "'");
        Run(R"lua(
            pb, pbio = require "pb", require "pb.io"
            function protoc(arguments, input)
                pbio.dump(folder .. "/in", input or "")
                assert(os.execute(("cd %s && protoc %s <in >out"):format(folder, arguments)) == 0)
                return pbio.read(folder .. "/out")
            end
            function encoded(type, text) return protoc("new.proto --encode=" .. type, text) end
            function agree(type, text, value)
                local theirs, ours = encoded(type, text), pb.encode(type, value)
                same(pb.decode(type, theirs), value)
                same(protoc("new.proto --decode=" .. type, ours), protoc("new.proto --decode=" .. type, theirs))
                same(pb.tohex(ours), pb.tohex(theirs))
            end
            newSet, oldSet = protoc("new.proto -o /dev/stdout"), protoc("old.proto -o /dev/stdout")
            assert(pb.load(newSet) and pb.load(oldSet))
            pb.option "no_default_values")lua");
    }

    // Also holds the `in` and `out` files that each protoc call overwrites.
    TempFolder folder;
};

TEST_F(PbMessages, ScalarsAgreeWithProtocAtTheirLimits) {
    // With int64_as_string, a 64-bit value stays a number while it fits in 32 bits and becomes a
    // "#" string beyond that: 4294967295 is a number, 4294967296 a string. An enumeration value
    // without a name, here 9, stays a number. When encoding, a name is accepted even with
    // enum_as_value, and the number 12 is taken as the text "12".
    Run(R"lua(
        pb.option "int64_as_string"
        agree("game.Scalars", [[
            d: 0.1 f: -1.5 i32: -2147483648 i64: -9223372036854775808 u32: 4294967295 u64: 18446744073709551615
            s32: -2147483648 s64: 9223372036854775807 x32: 4294967295 x64: 4294967296 y32: -1 y64: -2147483649
            b: true s: "你好" raw: "\000" color: BACK]],
            {d = 0.1, f = -1.5, i32 = -2^31, i64 = "#-9223372036854775808", u32 = 2^32 - 1,
             u64 = "#18446744073709551615", s32 = -2^31, s64 = "#9223372036854775807", x32 = 2^32 - 1,
             x64 = "#4294967296", y32 = -1, y64 = "#-2147483649", b = true, s = "你好", raw = "\0", color = "BACK"})
        agree("game.Scalars", "i64: -7 u64: 4294967295 color: 9", {i64 = -7, u64 = 2^32 - 1, color = 9})
        pb.option "int64_as_number"
        pb.option "enum_as_value"
        same(pb.decode(".game.Scalars", pb.encode("game.Scalars", {i64 = "#-0x100000000", color = "RED", s = 12})),
             {i64 = -2^32, color = 1, s = "12"}))lua");
}

TEST_F(PbMessages, ListsMapsOneofsAndExtensionsAgreeWithProtoc) {
    // Lua visits table keys in no fixed order, so byte equality with protoc needs encode_order.
    // The name of 300 bytes makes its item's length take two bytes. Empty messages, and zeros in
    // lists, maps, oneofs and optional fields, are still sent. Decoding also sets `owner` to the
    // name of the chosen oneof member.
    Run(R"lua(
        pb.option "encode_order"
        local long = ("n"):rep(300)
        agree("game.Bag", [[
            packed: [-1, 0, 300] loose: [0, 2] items {} items {id: 1 name: "]] .. long .. [["}
            counts {key: "" value: 0} counts {key: "a" value: 1} counts {key: "b" value: 2}
            slots {key: -4 value {}} slots {key: 3 value {id: 3}} slots {key: 900 value {}} colors: [RED, NONE]
            player: 0 weight: 0 best {} old {id: 0 list: [1, 2] tight: [3, 4] [note]: "x"}]],
            {packed = {-1, 0, 300}, loose = {0, 2}, items = {{}, {id = 1, name = long}},
             counts = {[""] = 0, a = 1, b = 2}, slots = {[-4] = {}, [3] = {id = 3}, [900] = {}},
             colors = {"RED", "NONE"}, owner = "player", player = 0, weight = 0, best = {},
             old = {id = 0, list = {1, 2}, tight = {3, 4}, note = "x"}}))lua");
}

TEST_F(PbMessages, DecodingMergesAndSkipsAsTheWireFormatAsks) {
    // Joined messages merge: the later oneof member replaces the earlier one, `best` is combined
    // field by field, and lists are appended. The hex bytes give `packed` a single value and
    // `loose` a packed run, which must both be accepted, and the empty map entries get a default
    // key and value. Groups and fields with another wire type are skipped, so of the Scalars bytes
    // read as an Item only the added `id` remains.
    Run(R"lua(
        local first = encoded("game.Bag", 'player: 1 best {id: 1} packed: 1')
        local second = encoded("game.Bag", 'chest {} best {name: "n"} packed: 2')
        local merged = {owner = "chest", chest = {}, best = {id = 1, name = "n"}, packed = {1, 2}}
        same(pb.decode("game.Bag", first .. second), merged)
        local into = pb.decode("game.Bag", first)
        assert(pb.decode("game.Bag", require("pb.slice").new(second), into) == into)
        same(into, merged)
        same(pb.decode("game.Bag", pb.fromhex "08 02  12 02 05 06  22 00  2A 00"),
             {packed = {1}, loose = {5, 6}, counts = {[""] = 0}, slots = {[0] = {}}})
        same(pb.decode("Old", encoded("Old", "id: 1 Extra {inner: 2} [note]: 'x'")), {id = 1, note = "x"})
        same(pb.decode("game.Item", encoded("game.Scalars", "d: 1 f: 1 i32: 1 s: 'x'") .. "\8\7"), {id = 7}))lua");
}

TEST_F(PbMessages, DefaultsFollowTheOptions) {
    // The order matters, since each option changes what the following checks see.
    // auto_default_values fills proto3 fields and leaves proto2's `Old` empty, while
    // use_default_values adds the declared defaults too. Byte 40 is field 5 as a varint, so a
    // false that was sent beats the default true. With the metatable, defaults can be read but
    // aren't stored, and so aren't encoded. Default messages are filled one level deep, as a Node
    // inside a Node would otherwise go on forever.
    Run(R"lua(
        local declared = {big = -5e9, raw = "\0a", mode = "FAST", on = true, limit = -math.huge}
        pb.option "auto_default_values"
        same(pb.decode("game.Item", ""), {id = 0, name = ""})
        same(pb.decode("game.Scalars", "").color, "NONE")
        same(pb.decode("game.Bag", ""), {packed = {}, loose = {}, items = {}, counts = {}, slots = {}, colors = {}})
        same(pb.decode("Old", ""), {})
        pb.option "use_default_values"
        same(pb.decode("Old", ""), declared)
        same(pb.decode("Old", "\40\0").on, false)
        pb.option "use_default_metatable"
        local old = pb.decode("Old", "")
        same({old, old.mode, pb.defaults("Old"), pb.encode("Old", old)}, {{}, "FAST", declared, ""})
        pb.option "enum_as_value"
        same(pb.decode("Old", "").mode, 6)
        pb.option "no_default_values"
        pb.option "decode_default_array"
        same(pb.decode("Old", ""), {list = {}, tight = {}})
        pb.option "decode_default_message"
        same(pb.decode("game.Node", ""), {left = {}, right = {}})

        same(pb.encode("game.Scalars", {d = 0, s = "", b = false, color = "NONE", unknown = 1}), "")
        pb.option "encode_default_values"
        same(pb.encode("game.Item", {id = 0, name = ""}), "\8\0\18\0")
        fails("invalid option", pb.option, "other"))lua");
}

TEST_F(PbMessages, FieldsAreFlattenedByNumberAndGoIntoBuffers) {
    // pack and unpack order values by field number, and nil leaves a field out. Both writers
    // append to the given buffer and return it, so an `id` from one and a `name` from the other
    // form a single message.
    Run(R"lua(
        same({pb.unpack("game.Item", pb.pack("game.Item", 3, "n"))}, {3, "n"})
        local b = require("pb.buffer").new()
        assert(pb.encode("game.Item", {id = 1}, b) == b and pb.pack("game.Item", b, nil, "n") == b)
        same(pb.decode("game.Item", b), {id = 1, name = "n"}))lua");
}

TEST_F(PbMessages, TypesDescribeThemselves) {
    // Each map field has an entry type of its own, such as SlotsEntry. A missing default shows as
    // a gap in the results, which `same` ignores on both sides. typefmt answers with the letters
    // that buffers and slices use, and unknown names give nil and not an error.
    Run(R"lua(
        local kinds, names = {}, {}
        for name, _, kind in pb.types() do kinds[name] = kind end
        same({kinds[".Old.Mode"], kinds[".game.Bag.SlotsEntry"], kinds[".game.Node"]}, {"enum", "map", "message"})
        for name, number in pb.fields("game.Node") do names[number] = name end
        same(names, {"left", "right", "data"})
        same({pb.type("game.Item")}, {".game.Item", "Item", "message"})
        same({pb.field("game.Bag", 8)}, {"chest", 8, ".game.Item", nil, "optional", "owner", 0})
        same({pb.field("Old", "mode")}, {"mode", 4, ".Old.Mode", "FAST", "optional"})
        same({pb.field("Old", "tight")}, {"tight", 8, "int32", nil, "packed"})
        same({pb.enum("game.Color", "BACK"), pb.enum("game.Color", 1)}, {-1, "RED"})
        same({pb.typefmt("sint64"), pb.typefmt("game.Color"), pb.typefmt("Old")}, {"J", "v", "s"})
        same({pb.type("None"), pb.field("Old", 50), pb.enum("game.Color", "BLUE"), pb.typefmt("None")}, {}))lua");
}

TEST_F(PbMessages, FieldsAreListedByNameOnceWhenAnExtensionTakesAFieldsName) {
    // The extension has the name of field 1 but the number 150. Looked up by name, `id` still
    // means field 1, and the extension is reached by its number. The limit of 20 turns a listing
    // that returns to an earlier name into a failure instead of an endless loop.
    Run(R"lua(
        pbio.dump(folder .. "/clash.proto", 'syntax = "proto2"; package clash; import "old.proto";' ..
                                            'extend Old { optional string id = 150; }')
        assert(pb.load(protoc("clash.proto -o /dev/stdout")))
        local listed = {}
        for name, number in pb.fields("Old") do
            listed[#listed + 1] = name .. number
            assert(#listed <= 20, "the listing goes round")
        end
        same(listed, {"id1", "big2", "raw3", "mode4", "on5", "limit6", "list7", "tight8", "extra9", "note100"})
        same({pb.field("Old", "id")}, {"id", 1, "int32", nil, "required"})
        same({pb.field("Old", 150)}, {"id", 150, "string", nil, "optional"}))lua");
}

TEST_F(PbMessages, SchemasAreClearedReloadedAndKeptApartByState) {
    // Clearing `Old` leaves Bag loaded, but encoding its `old` field then fails until the type is
    // loaded again. In the expected bytes, 90 is field 11 with a length, 2 that length, and 8 and
    // 1 are the inner `id`. pb.state(nil) installs an empty state and returns the previous one.
    // There a set cut short by one byte reports where it failed, and not even the complete set
    // before it is kept.
    Run(R"lua(
        pb.clear("Old")
        fails("type '.Old' does not exist", pb.encode, "game.Bag", {old = {}})
        pbio.dump(folder .. "/old.pb", oldSet)
        same({pb.loadfile(folder .. "/old.pb")}, {true, #oldSet + 1})
        same({pb.load(newSet), pb.encode("game.Bag", {old = {id = 1}})}, {true, "\90\2\8\1"})

        local first = pb.state(nil)
        same({pb.load(oldSet .. newSet:sub(1, -2))}, {false, #oldSet + 1})
        same(pb.types()(), nil)
        pb.state(first)
        assert(pb.type("Old"))
        pb.clear()
        fails("does not exist", pb.decode, "Old", ""))lua");
}

TEST_F(PbMessages, ReloadedTypesDecodeWithTheirNewNamesInTheirOwnState) {
    // Has to be written before the script runs protoc on it. It swaps the order and the names of
    // Item's fields, but the numbers keep their types.
    folder.Write("renamed.proto",
                 R"(syntax = "proto3"; package game; message Item { string label = 2; int32 key = 1; })");
    // Decoding twice beforehand gives the module the chance to keep the old names, which must not
    // show up after the reload. The second state loads the old schema again, and switching back
    // must bring the new names along.
    Run(R"lua(
        local bytes = pb.encode("game.Item", {id = 7, name = "axe"})
        for _ = 1, 2 do same(pb.decode("game.Item", bytes), {id = 7, name = "axe"}) end
        local renamed = protoc("renamed.proto -o /dev/stdout")
        assert(pb.load(renamed))
        same(pb.decode("game.Item", bytes), {key = 7, label = "axe"})
        same(pb.decode("game.Item", pb.encode("game.Item", {key = 8})), {key = 8})

        local first = pb.state(nil)
        assert(pb.load(oldSet) and pb.load(newSet))
        same(pb.decode("game.Item", bytes), {id = 7, name = "axe"})
        pb.state(first)
        same(pb.decode("game.Item", bytes), {key = 7, label = "axe"}))lua");
}

TEST_F(PbMessages, HooksReplaceValuesOnceEnabled) {
    // Hooks can be set at any time but do nothing until the options enable them, as the first
    // decode shows. A decode hook's result replaces the value, so {id = 4} becomes 4, while the
    // Bag hook returns nothing and its changed table is kept. The encode hooks reverse this,
    // giving the same bytes. Setting nil removes a hook and returns it.
    Run(R"lua(
        local function toId(item) return item.id end
        pb.hook("game.Item", toId)
        pb.hook("game.Color", string.lower)
        pb.hook("game.Bag", function(bag) bag.seen = true end)
        pb.encode_hook("game.Item", function(id) return {id = id} end)
        pb.encode_hook("game.Color", string.upper)
        local plain = {items = {{id = 4}}, colors = {"RED"}}
        local bytes = pb.encode("game.Bag", plain)
        same(pb.decode("game.Bag", bytes), plain)
        pb.option "enable_hooks"
        pb.option "enable_enchooks"
        same(pb.decode("game.Bag", bytes), {items = {4}, colors = {"red"}, seen = true})
        same(pb.encode("game.Bag", {items = {4}, colors = {"red"}}), bytes)
        assert(pb.hook("game.Item", nil) == toId and pb.hook("game.Item") == nil))lua");
}

TEST_F(PbMessages, HooksMayPullTheGroundAway) {
    // Each hook changes something that the running call depends on. A hook that decodes its own
    // type must hit the nesting limit, and removed types or a deleted output buffer must end the
    // call with an error. The last hook deletes the input, switches the state and collects the old
    // one, yet both items must still arrive. The bytes are copied out first, because `b` is
    // deleted and then refilled from them.
    Run(R"lua(
        pb.option "enable_hooks"
        pb.option "enable_enchooks"
        local bag = {items = {{id = 1}, {id = 2}}}
        local b = pb.encode("game.Bag", bag, require("pb.buffer").new())
        local bytes = b:result()
        pb.hook("game.Node", function() return pb.decode("game.Node", "") end)
        fails("nested too deeply", pb.decode, "game.Node", "")
        pb.hook("game.Item", function() error("from the hook") end)
        fails("from the hook", pb.decode, "game.Bag", b)
        pb.hook("game.Item", function() pb.clear() end)
        fails("does not exist", pb.decode, "game.Bag", b)
        pb.load(newSet)
        pb.encode_hook("game.Item", function() b:delete() pb.load(newSet) end)
        fails("was deleted", pb.encode, "game.Bag", bag, b)
        pb.hook("game.Item", function() b:delete() pb.state(nil) collectgarbage() end)
        same(pb.decode("game.Bag", b:reset(bytes)), bag))lua");
}

TEST_F(PbMessages, WrongValuesAreErrorsThatNameTheField) {
    // The message names the innermost field and its type, not the Bag around it. The u64 text is
    // 2^64, one more than fits. A table that contains itself stops at the nesting limit.
    // `doubling` uses each level twice, so about a megabyte in Lua would become 2^60 times as much
    // when encoded, and the size has to be refused before it is built.
    Run(R"lua(
        fails("pb.encode: field 'id' of .game.Item: expected a number, got table",
              pb.encode, "game.Bag", {items = {{id = {}}}})
        for part, value in pairs{["got 1.5"] = {i32 = 1.5}, ["64 bits"] = {u64 = "#18446744073709551616"},
                                 ["no value 'BLUE'"] = {color = "BLUE"}, ["got boolean"] = {s = true}} do
            fails(part, pb.encode, "game.Scalars", value)
        end
        fails("expected a table", pb.encode, "game.Bag", {items = 1})
        fails("not a message", pb.encode, "game.Color", {})

        local loop = {}
        loop.left = loop
        fails("nested too deeply", pb.encode, "game.Node", loop)
        local doubling = {data = ("x"):rep(2^20)}
        for _ = 1, 60 do doubling = {left = doubling, right = doubling} end
        fails("larger than", pb.encode, "game.Node", doubling))lua");
}

// Among the inputs are field number 0, the unassigned wire type 7, a tag without a value, and a
// group closed by another field's end: 0B opens group 1 and 14 closes group 2. Others claim
// lengths of 2^31 - 1 and 2^64 - 1, or use a varint of more than ten bytes. The 100000 group
// starts and the 2000 nested messages must end at a limit and not exhaust the C stack.
TEST_F(PbMessages, HostileBytesAreErrors) {
    Run(R"lua(
        for _, hex in ipairs{"00", "0F", "08", "0C", "0B 14", "1A FF FF FF FF 07", "1A FF FF FF FF FF FF FF FF FF 01",
                             "7A FF FF FF FF 07", "08" .. ("80"):rep(10) .. "01", ("7B"):rep(1e5)} do
            fails("pb.decode: ", pb.decode, "game.Node", pb.fromhex(hex))
        end
        local deep = ""
        for _ = 1, 2000 do deep = require("pb.buffer").pack("vs", 10, deep) end
        fails("nested too deeply", pb.decode, "game.Node", deep))lua");
}

TEST_F(PbMessages, MutatedMessagesAndSchemasNeverCrash) {
    // Replaces one byte, with small values more likely. `decoded` must lie strictly between 0 and
    // 3000, which proves that the changed messages reach both the success and the failure paths.
    // In the second loop results don't matter, as a damaged schema may lack types or describe them
    // differently. Clearing first keeps types from the previous round from filling in. pb.load
    // runs without pcall, because it reports a bad schema through its result.
    Run(R"lua(
        local function mutated(bytes)
            local at = math.random(#bytes)
            return bytes:sub(1, at - 1) .. string.char(math.random(0, math.random(255))) .. bytes:sub(at + 1)
        end
        local bag = {packed = {1}, items = {{id = 1}}, counts = {a = 1}, slots = {{name = "n"}}, colors = {"RED"},
                     chest = {}, old = {id = 1, tight = {1}, mode = "SLOW"}}
        local bytes, decoded = pb.encode("game.Bag", bag), 0
        pb.option "use_default_values"
        pb.option "decode_default_message"
        for _ = 1, 3000 do decoded = decoded + (pcall(pb.decode, "game.Bag", mutated(mutated(bytes))) and 1 or 0) end
        assert(decoded > 0 and decoded < 3000)
        for _ = 1, 1500 do
            pb.clear()
            pb.load(mutated(newSet .. oldSet))
            pcall(pb.decode, "game.Bag", bytes)
            pcall(pb.encode, "game.Bag", bag)
        end)lua");
}

}  // namespace
}  // namespace tamrel
