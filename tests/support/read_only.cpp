/*
 * Takes write access away from paths and gives it back. For each path the constructor tries the
 * immutable flag, then falls back on removing write permissions. What was done goes into held_,
 * from which Release undoes it.
 */
#include "support/read_only.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Testing {
namespace {

/// 0 on success, else the error number. Setting the flag takes root (or the right to change it).
int SetImmutable(const std::filesystem::path& path, bool isImmutable) {
    // O_NONBLOCK keeps the open from waiting, as it would on a pipe without a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (file < 0) return errno;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes. Errors are copied
    // at once, since close may overwrite errno.
    int error = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    if (error == 0 && ioctl(file, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
    close(file);
    return error;
}

bool CanWrite(const std::filesystem::path& path) {
    // AT_EACCESS asks for the effective user, whose rights decide a real write; the plain check
    // goes by the real user.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ReadOnly::ReadOnly(std::vector<std::filesystem::path> paths) {
    using std::filesystem::perms;
    for (const std::filesystem::path& path : paths) {
        const perms permissions = std::filesystem::status(path).permissions();
        const int flagError = SetImmutable(path, true);
        if (flagError == 0) {
            held_.push_back({path, true, permissions});
            continue;
        }
        std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
        // Recorded before the check below, so that Release restores this path too.
        held_.push_back({path, false, permissions});
        if (CanWrite(path)) {
            // No destructor runs for an object whose constructor throws, so the paths held so far
            // are restored here.
            Release();
            throw std::runtime_error(
                "cannot make " + path.string() + " read-only: its immutable flag cannot be set (" +
                std::strerror(flagError) + "), and this user writes to it whatever its permissions say");
        }
    }
}

ReadOnly::~ReadOnly() {
    Release();
}

void ReadOnly::Release() {
    for (const Held& held : held_) {
        if (held.isImmutable) {
            SetImmutable(held.path, false);
        } else {
            // The overload with an error code does not throw on a failed change, which matters
            // because the destructor comes through here.
            std::error_code ignored;
            std::filesystem::permissions(held.path, held.permissions, ignored);
        }
    }
    held_.clear();
}

}  // namespace Testing
