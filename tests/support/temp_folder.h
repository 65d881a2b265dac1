#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed, with all in it, when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Makes the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace Testing
