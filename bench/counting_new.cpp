/*
 * Replaces the global allocation functions and counts calls of operator new per thread, so a
 * caller measures a stretch by subtracting two readings.
 */
#include "counting_new.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
