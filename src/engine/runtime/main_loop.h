#pragma once

#include <cstdint>
#include <optional>

namespace tamrel {

class Engine;

struct Pacing {
    /// Every frame then takes this much game time and frames run unpaced; otherwise real time, at 60 frames a second.
    std::optional<double> step;
    std::optional<int64_t> frames;
};

/// Runs frames until something asks to quit or the number is reached, announces the quit, and gives the exit code.
int RunMainLoop(Engine& engine, Pacing pacing);

/// Makes SIGINT and SIGTERM ask for an orderly quit, and keeps a closed pipe from ending the process.
void HandleSignals();

}  // namespace tamrel
