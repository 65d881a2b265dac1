#pragma once

#include <filesystem>
#include <vector>

namespace Testing {

/// While this exists, the files and folders given can be neither written nor changed, not even by root, as
/// on a disk remounted read-only. Throws where the file system cannot do that.
class ReadOnly {
public:
    explicit ReadOnly(std::vector<std::filesystem::path> paths);
    ~ReadOnly();
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::vector<std::filesystem::path> paths_;
};

}  // namespace Testing
