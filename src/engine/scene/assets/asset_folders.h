#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Folders that together read as one assets folder; the first that has a file supplies it.
struct AssetFolders {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path project;  ///< The root that designers own, and that tools write to.

    /// Throws a ContentError for a file that is missing or whose path would leave the folders.
    std::filesystem::path Locate(std::string_view path) const;

    bool Contains(std::string_view path) const;

    /// The paths of all files in and below `folder`, sorted.
    std::vector<std::string> List(std::string_view folder) const;
};

}  // namespace Engine
