/*
 * Holds the process-wide limits, read and replaced without a lock.
 */
#include "base/limits.h"

namespace tamrel {
namespace {

Limits current;

}  // namespace

const Limits& Limits::Current() {
    return current;
}

void Limits::Set(const Limits& limits) {
    current = limits;
}

}  // namespace tamrel
