#pragma once

#include <string>
#include <variant>

#include "devtools/editor/edit_options.h"
#include "engine/runtime/main_loop.h"
#include "engine/runtime/runtime.h"

namespace tamrel {

constexpr int kWrongUsage = 2;

struct RunOptions {
    std::string appFolder;
    std::string scene;
    Runtime::Options runtime{.headless = false};
    LoopOptions pacing;
    std::optional<EditOptions> edit;  ///< Set by `tamrel edit`, which has no app folder.
};

/// Gives the exit code instead when it has printed the help, or what is wrong.
std::variant<RunOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace tamrel
