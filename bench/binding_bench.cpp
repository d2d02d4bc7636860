#include <benchmark/benchmark.h>

#include "engine/object/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/types.h"
#include "engine/script/lua_machine.h"

namespace tamrel {
namespace {

struct Point : Component {
    void SetPos(double toX, double toY, double toZ) { x = toX, y = toY, z = toZ; }

    double x = 0, y = 0, z = 0;
};

struct BoundPoint {
    BoundPoint() {
        RegisterSceneTypes(engine.Types());
        engine.Types()
            .Component<Point>("Point")
            .Property("y", &Point::y)
            .Method("SetPos", &Point::SetPos, "x", "y", "z")
            .RunsNoScripts();
        lua.Bind(engine.Types());
    }

    Engine engine;
    LuaMachine lua{{}};
};

/// Where the statement runs: in a loop that the compiler takes over, in a loop that it may not take (as with code that
/// it cannot compile) while it compiles the rest, or with the compiler off.
enum class Mode { Compiled, Uncompiled, Off };

/// The time is for one statement, its share of the loop included. Without the compiler, Lua interprets every line,
/// and a call into C costs what it costs from a compiled loop.
void FromLua(benchmark::State& state, const char* statement, Mode mode) {
    constexpr int kBatch = 100'000;
    BoundPoint bound;
    if (mode == Mode::Off) bound.lua.Load("jit.off()", "jit").Call();
    const auto loop =
        bound.lua.Load(fmt::format("local o, n = ... local s = 0 for i = 1, n do {} end", statement), "loop");
    if (mode == Mode::Uncompiled) bound.lua.Load("jit.off((...))", "jit").Call(loop);
    Point& point = SceneObject::New("point").AddComponent<Point>();
    while (state.KeepRunningBatch(kBatch)) loop.Call(point, kBatch);
}
BENCHMARK_CAPTURE(FromLua, method, "o:SetPos(i, 2, 3)", Mode::Compiled);
BENCHMARK_CAPTURE(FromLua, property_read, "s = s + o.y", Mode::Compiled);
BENCHMARK_CAPTURE(FromLua, property_write, "o.y = i", Mode::Compiled);
BENCHMARK_CAPTURE(FromLua, method_uncompiled, "o:SetPos(i, 2, 3)", Mode::Uncompiled);
BENCHMARK_CAPTURE(FromLua, property_read_uncompiled, "s = s + o.y", Mode::Uncompiled);
BENCHMARK_CAPTURE(FromLua, property_write_uncompiled, "o.y = i", Mode::Uncompiled);
BENCHMARK_CAPTURE(FromLua, method_jit_off, "o:SetPos(i, 2, 3)", Mode::Off);
BENCHMARK_CAPTURE(FromLua, property_read_jit_off, "s = s + o.y", Mode::Off);
BENCHMARK_CAPTURE(FromLua, property_write_jit_off, "o.y = i", Mode::Off);

void IntoLua(benchmark::State& state) {
    BoundPoint bound;
    const auto table =
        bound.lua.Load("local T = {n = 0} function T:OnEvent(d) self.n = self.n + d end return T", "table")
            .Call<LuaTable>();
    for ([[maybe_unused]] auto pass : state) table.CallMethod("OnEvent", 1);
}
BENCHMARK(IntoLua);

}  // namespace
}  // namespace tamrel
