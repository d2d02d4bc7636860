#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamrel {

class Engine;

struct LoopOptions {
    /// Every frame then takes this much game time and frames run unpaced; otherwise real time, at 60 frames a second.
    std::optional<double> step;
    std::optional<int64_t> frames;

    /// Where the last frame is written as a PNG, if anywhere.
    std::string screenshot;

    /// A frame, counted from 1, that is written as a PNG once it has been drawn.
    struct Snapshot {
        int64_t frame;
        std::string file;
    };
    std::vector<Snapshot> snapshots;
};

/// Runs frames until something asks to quit or the number is reached, announces the quit, and gives the exit code.
int RunMainLoop(Engine& engine, const LoopOptions& options);

/// Makes SIGINT and SIGTERM ask for an orderly quit, and keeps a closed pipe from ending the process.
void HandleSignals();

}  // namespace tamrel
