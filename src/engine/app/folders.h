#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/assets/asset_folders.h"

namespace Engine {

/// The project's assets folder, then that of the files the build generates, whatever the working folder.
AssetFolders ShippedAssets();

/// The folder of that name in $XDG_DATA_HOME, or else in ~/.local/share. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view name);

}  // namespace Engine
