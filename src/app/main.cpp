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

int Run(const RunOptions& options) {
    HandleSignals();
    if (options.edit) return Edit(options);
    MakeFolders(options.runtime.dataFolder);
    Runtime runtime(options.runtime);
    WireFramework(runtime.engine, options.appFolder, options.runtime.dataFolder);
    Service<Scenes>().Load(options.scene.empty() ? GameStart::FirstScene() : options.scene);
    return RunMainLoop(runtime.engine, options.pacing);
}

}  // namespace
}  // namespace tamrel

int main(int argc, char** argv) {
    const auto parsed = tamrel::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    int exitCode = 1;
    tamrel::Guarded([&] { exitCode = tamrel::Run(std::get<tamrel::RunOptions>(parsed)); });
    return exitCode;
}
