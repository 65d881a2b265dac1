#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/assets/asset_folders.h"
#include "engine/scene/files/json.h"

namespace Engine {

/// One object as the files describe it, with templates and overrides traced but nothing built.
struct Blueprint {
    /// What one file says of the object.
    struct Entry {
        std::string file;
        std::shared_ptr<const Json> json;
    };

    std::string name;
    std::vector<Entry> entries;  ///< The innermost template's first; each goes over those before it.
    std::vector<Blueprint> children;
};

// These touch only the files, so a worker may run them. They throw a ContentError.

/// `onProgress` is told the share of the roots that has been read.
std::vector<Blueprint> ReadSceneFile(const AssetFolders& folders, const std::string& path,
                                     const std::function<void(float)>& onProgress = {});

Blueprint ReadTemplateFile(const AssetFolders& folders, const std::string& path);

}  // namespace Engine
