#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "editor/document/changes.h"
#include "engine/scene/assets/asset_folders.h"

namespace Editor {

/// The edits that are not saved yet, as files in a folder that lies over the assets. So the game plays
/// them as it would the real files, and the real files stay untouched until Save.
class Drafts {
public:
    Drafts(Engine::AssetFolders assets, std::filesystem::path folder);
    ~Drafts();
    Drafts(const Drafts&) = delete;
    Drafts& operator=(const Drafts&) = delete;

    const Engine::AssetFolders& Folders() const { return folders_; }
    bool IsEmpty() const { return files_.empty(); }

    /// `file` is a path below the assets.
    void Apply(const std::string& file, std::span<const Change> changes);

    /// Throws when a file cannot be written, whose draft is then kept.
    void Save();

private:
    Engine::AssetFolders folders_;
    std::filesystem::path folder_;
    std::set<std::string> files_;
};

}  // namespace Editor
