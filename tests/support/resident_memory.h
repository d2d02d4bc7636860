#pragma once

#include <cstddef>

#include "base/function_ref.h"

namespace tamrel {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAMREL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TAMREL_SANITIZED 1
#endif
#endif

/// Whether resident memory tells what the code itself holds. It does not in a sanitizer's build, which keeps shadow
/// memory and holds back what was let go, nor under an emulator, whose own translations of the code count with it.
bool ResidentMemoryTells();

/// How much more memory this process held resident at its peak while `work` ran than it held before.
size_t PeakGrowthDuring(FunctionRef<void()> work);

}  // namespace tamrel
