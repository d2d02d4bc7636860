/*
 * Compares protobuf and JSON in Lua by encoding and decoding the same table. The set-up script
 * builds the message schema by hand, checks a round trip, and defines four global functions that
 * keep the table and its encoded forms as upvalues. Each benchmark calls one of them by name, so
 * only the conversion and the call are timed.
 */
#include <memory>

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "base/error.h"
#include "engine/script/modules/modules.h"

namespace tamrel {
namespace {

// A crowd's movement, as a server sends it many times a second: 20 records of five fields.
constexpr const char* kSetUp = R"lua(
    local pb, pack = require "pb", require("pb.buffer").pack
    local function field(name, number, label, type, typeName)
        return pack("v(vsvvvvvvvs)", 18, 10, name, 24, number, 32, label, 40, type, 50, typeName or "")
    end
    local move = field("id", 1, 1, 3) .. field("x", 2, 1, 5) .. field("y", 3, 1, 5) .. field("speed", 4, 1, 2) ..
                 field("name", 5, 1, 9)
    assert(pb.load(pack("v(v(vsc)v(vsc)vs)", 10, 34, 10, "Move", move, 34, 10, "Crowd",
                        field("moves", 1, 3, 11, ".Move"), 98, "proto3")))
    local crowd = {moves = {}}
    for i = 1, 20 do crowd.moves[i] = {id = 1e9 + i, x = 100 + i, y = 300 - i, speed = 1.5, name = "walker" .. i} end
    local bytes = pb.encode("Crowd", crowd)
    function Encode() return pb.encode("Crowd", crowd) end
    function Decode() return pb.decode("Crowd", bytes) end
    assert(Decode().moves[20].name == "walker20")

    local json = cjson.encode(crowd)
    function EncodeJson() return cjson.encode(crowd) end
    function DecodeJson() return cjson.decode(json) end)lua";

void Crowd(benchmark::State& run, const char* function) {
    // The pointer closes the Lua state on every way out, the exception below included.
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    luaL_openlibs(state.get());
    OpenScriptModules(state.get(), false);
    // A failed assert in the script leaves its message on top of the stack, and the benchmark ends
    // with it.
    if (luaL_dostring(state.get(), kSetUp)) throw Error("{}", lua_tostring(state.get(), -1));
    for (auto _ : run) {
        lua_getglobal(state.get(), function);
        // Asking for no results leaves the stack as it was, so it does not grow over the
        // iterations.
        lua_call(state.get(), 0, 0);
    }
}

BENCHMARK_CAPTURE(Crowd, encode, "Encode");
BENCHMARK_CAPTURE(Crowd, decode, "Decode");
BENCHMARK_CAPTURE(Crowd, encode_json, "EncodeJson");
BENCHMARK_CAPTURE(Crowd, decode_json, "DecodeJson");

}  // namespace
}  // namespace tamrel
