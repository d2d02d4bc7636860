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

/// A sanitizer's build keeps shadow memory and holds back what was let go, so that there resident memory tells nothing
/// of what the code itself holds.
#ifdef TAMREL_SANITIZED
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

/// How much more memory this process held resident at its peak while `work` ran than it held before.
size_t PeakGrowthDuring(FunctionRef<void()> work);

}  // namespace tamrel
