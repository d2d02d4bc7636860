#include <malloc.h>

#include "app/app_startup.h"
#include "app/command_line.h"
#include "app/game_start.h"
#include "app/wiring.h"
#include "base/file.h"
#include "base/log.h"
#include "devtools/editor/editor.h"
#include "engine/scene/scenes.h"

namespace tamrel {
namespace {

int Edit(const RunOptions& options) {
    Runtime runtime(options.runtime);
    RegisterFrameworkTypes(runtime.engine.Types());
    Service<Editor>().Open(options.scene, *options.edit);
    return RunMainLoop(runtime.engine, options.pacing);
}

int Play(const RunOptions& options) {
    Runtime::Options withMarks = options.runtime;
    withMarks.replayMarks.emplace_back(kStartUpMark);
    Runtime runtime(withMarks);
    WireFramework(runtime.engine, options.appFolder, options.runtime.dataFolder);
    Service<Scenes>().Load(options.scene.empty() ? GameStart::FirstScene() : options.scene);
    return RunMainLoop(runtime.engine, options.pacing);
}

/// A run that was given a number of frames may end before the game has started, and should not look as if it had.
void SayWhetherTheScriptsStarted(const LoopOptions& pacing) {
    const ScriptStart& start = APPStartup::scriptStart;
    if (!pacing.frames || !start.begun || (start.reached && start.failure.empty())) return;
    const std::string why = start.failure.empty() ? "" : ": " + start.failure.substr(0, start.failure.find('\n'));
    if (start.reached)
        LogWarning("the scripts failed in their start{}", why);
    else
        LogWarning("the scripts did not reach \"StartUp\" within {} frames{}", *pacing.frames, why);
}

int Run(const RunOptions& options) {
    HandleSignals();
    if (options.edit) return Edit(options);
    MakeFolders(options.runtime.dataFolder);
    const int exitCode = Play(options);
    SayWhetherTheScriptsStarted(options.pacing);
    return exitCode;
}

}  // namespace
}  // namespace tamrel

int main(int argc, char** argv) {
    // A buffer that comes and goes, such as a file being unpacked, goes back to the system when it is freed. Left to
    // itself the allocator raises this bound to the largest such buffer, and then keeps that much in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const auto parsed = tamrel::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    int exitCode = 1;
    tamrel::Guarded([&] { exitCode = tamrel::Run(std::get<tamrel::RunOptions>(parsed)); });
    return exitCode;
}
