#include "support/resident_memory.h"

#include <fstream>
#include <string>

#include "base/error.h"
#include "support/emulator.h"

namespace tamrel {
namespace {

/// A line of this process's status, such as "VmHWM", in bytes.
size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        size_t kilobytes = 0;
        if (name.starts_with(field) && name.ends_with(':') && status >> kilobytes) return kilobytes * 1024;
    }
    throw Error("/proc/self/status has no {}", field);
}

}  // namespace

size_t PeakGrowthDuring(FunctionRef<void()> work) {
    // Writing 5 there lowers the peak to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = StatusBytes("VmRSS");
    work();
    const size_t peak = StatusBytes("VmHWM");
    return peak > before ? peak - before : 0;
}

bool ResidentMemoryTells() {
#ifdef TAMREL_SANITIZED
    return false;
#else
    return !Emulated();
#endif
}

}  // namespace tamrel
