#include "support/lock_waits.h"

#include <stdexcept>

#include <dlfcn.h>

namespace {

std::atomic<std::atomic<int>*> counting = nullptr;

}  // namespace

// Takes the place of the library's own, to which it leaves every pause while no LockWaits exists. The
// store's busy handler is its one caller.
extern "C" int sqlite3_sleep(int milliseconds) {
    if (std::atomic<int>* count = counting) {
        ++*count;
        return milliseconds;
    }
    static const auto original = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "sqlite3_sleep"));
    return original(milliseconds);
}

namespace Testing {

LockWaits::LockWaits() {
    std::atomic<int>* none = nullptr;
    if (!counting.compare_exchange_strong(none, &count_))
        throw std::logic_error("lock waits are counted already");
}

LockWaits::~LockWaits() {
    counting = nullptr;
}

}  // namespace Testing
