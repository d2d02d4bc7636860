#pragma once

#include "base/function_ref.h"

namespace tamrel {

/// How often this thread calls `operator new` during the work.
int CountAllocations(FunctionRef<void()> work);

}  // namespace tamrel
