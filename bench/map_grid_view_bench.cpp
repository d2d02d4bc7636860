#include <benchmark/benchmark.h>

#include "base/compression.h"
#include "devtools/editor/editor.h"
#include "devtools/editor/scene_view.h"
#include "devtools/types.h"
#include "engine/render/graphics.h"
#include "engine/runtime/runtime.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

/// A whole frame of the editor, close enough for grid lines, on a square map of so many cells each way.
void PanTheGridView(benchmark::State& state) {
    const int64_t side = state.range(0);
    const TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    RegisterDevToolTypes(runtime.engine.Types());
    const std::string file = folder.Write("map", Compress(Bytes(side * side, '\2')));
    Service<Editor>().Open(
        "MapGrid",
        {.settings = {"walkabilityFile=" + file, fmt::format("widthPixels={}", side * 48)}, .actions = {"Open"}});
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        Service<SceneView>().Show({static_cast<float>(frame++ % 100) / 10 - 20, -10, 30, 20});
        runtime.engine.RunFrame(1.0 / 60);
    }
}
BENCHMARK(PanTheGridView)->Arg(64)->Arg(1000)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tamrel
