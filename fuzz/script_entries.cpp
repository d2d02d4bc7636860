#include <memory>
#include <stdexcept>

#include <lua.hpp>

#include "base/file.h"
#include "engine/script/modules/modules.h"
#include "fuzz/fuzz_entry.h"

namespace tamrel {
namespace {

// Each entry is a global function of this chunk. Whatever the modules raise is a sound answer and is caught here;
// only `pb.load` must not raise, because it reports failure by its result.
constexpr const char* kEntries = R"lua(
    local pb, struct = require "pb", require "struct"
    local schema = ...

    local function walk(type)
        for name, number in pb.fields(type) do pb.field(type, number) end
        pb.defaults(type)
        local encoded = pb.encode(type, {})
        pb.decode(type, encoded)
    end

    function pb_load(input)
        pb.load(input)
        for name in pb.types() do pcall(walk, name) end
    end

    local messages, options = {}, {
        {"enum_as_name", "enum_as_value"},
        {"int64_as_number", "int64_as_string", "int64_as_hexstring"},
        {"auto_default_values", "no_default_values", "use_default_values", "use_default_metatable"},
        {"decode_default_array", "no_decode_default_array"},
        {"decode_default_message", "no_decode_default_message"},
        {"encode_default_values", "no_encode_default_values"},
        {"encode_order", "no_encode_order"},
    }
    assert(pb.load(schema))
    for name, _, kind in pb.types() do
        if kind == "message" then messages[#messages + 1] = name end
    end
    table.sort(messages)

    -- The first byte picks the type and the second the options; what decodes is encoded and decoded again.
    function pb_decode(input)
        local type, chosen = messages[(input:byte(1) or 0) % #messages + 1], input:byte(2) or 0
        for _, group in ipairs(options) do
            pb.option(group[chosen % #group + 1])
            chosen = math.floor(chosen / #group)
        end
        local data = input:sub(3)
        local decoded, value = pcall(pb.decode, type, data)
        if not decoded then return end
        local encoded, again = pcall(pb.encode, type, value)
        if encoded then pcall(pb.decode, type, again) end
    end

    -- The format runs up to the first zero byte, and the data follows it. What unpacks is packed again.
    function struct_unpack(input)
        local zero = input:find("\0", 1, true) or #input + 1
        local format, data = input:sub(1, zero - 1), input:sub(zero + 1)
        pcall(struct.size, format)
        local results = {pcall(struct.unpack, format, data)}
        if results[1] then pcall(struct.pack, format, unpack(results, 2, #results - 1)) end
    end)lua";

/// A new state for each input, as the module tests make it, so that no input sees what another left, and whatever
/// is still allocated once it is closed is a leak. A failure that escapes the entry's function is a fault, which must
/// not pass for a reader's refusal.
template <const char* function>
void CallLua(ByteView input) {
    static const Bytes schema = ReadFile(TAMREL_FUZZ_SCHEMA);
    const std::unique_ptr<lua_State, decltype(&lua_close)> machine(luaL_newstate(), lua_close);
    lua_State* state = machine.get();
    luaL_openlibs(state);
    OpenScriptModules(state, false);
    if (luaL_loadstring(state, kEntries) != 0) throw std::logic_error(lua_tostring(state, -1));
    lua_pushlstring(state, schema.data(), schema.size());
    if (lua_pcall(state, 1, 0, 0) != 0) throw std::logic_error(lua_tostring(state, -1));
    lua_getglobal(state, function);
    lua_pushlstring(state, input.data(), input.size());
    if (lua_pcall(state, 1, 0, 0) != 0) throw std::logic_error(lua_tostring(state, -1));
}

constexpr char kPbLoad[] = "pb_load", kPbDecode[] = "pb_decode", kStructUnpack[] = "struct_unpack";

const FuzzEntry kTable[] = {
    {kPbLoad, &CallLua<kPbLoad>},
    {kPbDecode, &CallLua<kPbDecode>},
    {kStructUnpack, &CallLua<kStructUnpack>},
};

}  // namespace

std::span<const FuzzEntry> ScriptFuzzEntries() {
    return kTable;
}

}  // namespace tamrel
