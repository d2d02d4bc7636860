#pragma once

#include "base/clock.h"
#include "base/function_ref.h"
#include "base/log.h"

namespace tamrel {

/// Runs a stage of start-up, and logs the label followed by the seconds that the stage took.
inline void Timed(std::string_view label, FunctionRef<void()> step) {
    const double start = Clock::Now();
    step();
    LogInfo("{}{:.4f}", label, Clock::Now() - start);
}

}  // namespace tamrel
