#pragma once

#include <cstddef>

#include "base/function_ref.h"

namespace tamrel {

/// How much more memory this process held resident at its peak while `work` ran than it held before.
size_t PeakGrowthDuring(FunctionRef<void()> work);

}  // namespace tamrel
