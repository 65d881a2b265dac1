#include "support/allocations.h"

#include <cstddef>
#include <stdexcept>

// The address sanitizer owns the heap. Its hooks see every allocation and leave its checks in force.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(
    void (*onAllocate)(const volatile void*, std::size_t), void (*onFree)(const volatile void*));

namespace Testing {
namespace {

thread_local int allocations = 0;

bool InstallHooks() {
    return __sanitizer_install_malloc_and_free_hooks &&
           __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                     [](const volatile void*) {});
}

}  // namespace

int CountAllocations(const std::function<void()>& work) {
    static const bool isCounting = InstallHooks();
    if (!isCounting) throw std::logic_error("counting allocations needs the address sanitizer");
    const int before = allocations;
    work();
    return allocations - before;
}

}  // namespace Testing
