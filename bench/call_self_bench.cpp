/*
 * Counts what calling a table's hook by name costs in C++ heap allocations and Lua heap bytes,
 * once for a hook that exists and once for one that does not. The global operator new is replaced
 * to bump a shared counter, which the benchmark reads before and after its timed loop.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "core/lua/lua_table_extend.h"
#include "engine/script/lua_machine.h"

namespace {
size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace tamrel {
namespace {

/// The table inherits through two classes, as a window does.
void CallSelf(benchmark::State& state, std::string_view hook) {
    const LuaMachine machine({});
    // With the collector stopped, the byte count cannot drop during the loop. OnTick lies two
    // __index steps above the returned table.
    const char* source = R"(
        collectgarbage "stop"
        local function derive(base) return setmetatable({}, {__index = base}) end
        return derive(derive {OnTick = function() end})
    )";
    const auto table = machine.Load(source, "bench").Call<LuaTable>();
    const LuaFunction luaBytes = machine.Load("return collectgarbage 'count' * 1024", "bench");
    LuaTableExtend::CallSelf(table, hook, 0);

    const double bytesBefore = luaBytes.Call<double>();
    const size_t allocationsBefore = allocations;
    for ([[maybe_unused]] auto iteration : state) LuaTableExtend::CallSelf(table, hook, 0);
    // Taken before the next Lua call, whose own allocations would otherwise be counted.
    const auto allocated = static_cast<double>(allocations - allocationsBefore);
    state.counters["lua bytes"] = luaBytes.Call<double>() - bytesBefore;
    state.counters["allocations"] = allocated;
}

BENCHMARK_CAPTURE(CallSelf, present, "OnTick");
BENCHMARK_CAPTURE(CallSelf, missing, "SetUpdateEventActive");

}  // namespace
}  // namespace tamrel
