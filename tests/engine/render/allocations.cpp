/*
 * Replaces the global `new` and `delete` to count allocations. The counter is per thread, so work
 * on other threads does not show in the result.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

}  // namespace

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

void* operator new(size_t size) {
    // Goes through the counting form, so an allocation is counted once.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace tamrel {

int CountAllocations(FunctionRef<void()> work) {
    const int before = allocations;
    work();
    return allocations - before;
}

}  // namespace tamrel
