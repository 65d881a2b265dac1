/*
 * Resolves asset paths against several root folders, where an earlier root hides the same path in
 * a later one.
 */
#include "engine/scene/assets/asset_folders.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindInside(const std::vector<fs::path>& roots, const fs::path& path) {
    // An absolute path would replace the root when joined to it, and a ".." could climb out of it.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end()) return std::nullopt;
    for (const fs::path& root : roots) {
        // A root that cannot be looked into counts as not having the file, and the search goes on.
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

}  // namespace

fs::path AssetFolders::Locate(std::string_view path) const {
    if (const auto file = FindInside(roots, path)) return *file;
    throw ContentError("there is no file '{}' in the assets folder", path);
}

bool AssetFolders::Contains(std::string_view path) const {
    return FindInside(roots, path).has_value();
}

std::vector<std::string> AssetFolders::List(std::string_view folder) const {
    // The set sorts the paths, and lists a file that several roots have just once.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored))
                paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine
