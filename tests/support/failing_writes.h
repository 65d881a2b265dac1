#pragma once

#include <sys/resource.h>

namespace Testing {

/// While this exists, the system refuses the process every write to a file, as on a full disk.
class FailingWrites {
public:
    FailingWrites() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites() { setrlimit(RLIMIT_FSIZE, &before_); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit before_{};
};

}  // namespace Testing
