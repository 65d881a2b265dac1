#include "support/read_only.h"

#include <stdexcept>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Testing {
namespace {

bool SetImmutable(const std::filesystem::path& path, bool isImmutable) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (file < 0) return false;
    int flags = 0;
    bool isSet = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isSet = isSet && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return isSet;
}

}  // namespace

ReadOnly::ReadOnly(std::vector<std::filesystem::path> paths) : paths_(std::move(paths)) {
    for (const std::filesystem::path& path : paths_) {
        if (!SetImmutable(path, true))
            throw std::runtime_error("this file system cannot make " + path.string() + " read-only");
    }
}

ReadOnly::~ReadOnly() {
    for (const std::filesystem::path& path : paths_) SetImmutable(path, false);
}

}  // namespace Testing
