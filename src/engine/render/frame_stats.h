#pragma once

#include <cstddef>

namespace tamrel {

/// What drawing one frame took.
struct FrameStats {
    int draws = 0;      ///< Draws that were in view, once for each pass.
    int drawCalls = 0;  ///< What was left of them after batching.
    size_t uploadedBytes = 0;
    double cpuMilliseconds = 0;  ///< Collecting, sorting and handing over to the driver.
    double gpuMilliseconds = 0;  ///< Waiting for the driver to finish and show the frame.
};

}  // namespace tamrel
