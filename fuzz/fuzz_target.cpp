#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"

// fuzz/CMakeLists.txt names the entry and the table of its group.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tamrel::FuzzEntry& entry = tamrel::FindFuzzEntry(tamrel::TAMREL_FUZZ_TABLE(), TAMREL_FUZZ_TARGET);
    tamrel::FeedFuzzEntry(entry, {reinterpret_cast<const char*>(data), size});
    return 0;
}
