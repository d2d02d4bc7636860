#pragma once

#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace tamrel {

/// The engine with all its parts connected and all its types registered.
class Runtime {
public:
    struct Options {
        std::string dataFolder;
        bool headless = true;
        int width = 1280, height = 720;
        std::string inputFile;                 ///< Events to replay; see `Replay`.
        std::vector<std::string> replayMarks;  ///< What the replayed events may count from.
    };

    explicit Runtime(const Options& options);

    Engine engine;
};

}  // namespace tamrel
