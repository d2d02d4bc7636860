/*
 * Keeps one process-wide atomic flag, which starts as false.
 */
#include "base/interrupt.h"

#include <atomic>

namespace tamrel {
namespace {

std::atomic<bool> flag;

}  // namespace

bool Interrupted() {
    return flag;
}

void SetInterrupted(bool interrupted) {
    flag = interrupted;
}

}  // namespace tamrel
