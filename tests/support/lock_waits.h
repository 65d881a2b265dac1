#pragma once

#include <atomic>

namespace Testing {

/// While this exists, the store's pauses while it waits for another connection's lock are counted and
/// take no time, as on a clock that the test holds. Only one may exist at a time.
class LockWaits {
public:
    LockWaits();
    ~LockWaits();
    LockWaits(const LockWaits&) = delete;
    LockWaits& operator=(const LockWaits&) = delete;

    /// Pauses so far, from any thread.
    int Count() const { return count_; }

private:
    std::atomic<int> count_ = 0;
};

}  // namespace Testing
