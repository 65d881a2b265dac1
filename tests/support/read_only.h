#pragma once

#include <filesystem>
#include <vector>

namespace Testing {

/// While this exists, the files and folders given can be neither written nor changed, as on a disk remounted
/// read-only. Root, whom permissions do not stop, gets the immutable flag; any other user gets the write
/// permissions taken away. Throws, saying why, where neither holds.
class ReadOnly {
public:
    explicit ReadOnly(std::vector<std::filesystem::path> paths);
    ~ReadOnly();
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    /// What was done to one path, to be undone.
    struct Held {
        std::filesystem::path path;
        bool isImmutable;
        std::filesystem::perms permissions;  ///< As they were.
    };

    void Release();

    std::vector<Held> held_;
};

}  // namespace Testing
