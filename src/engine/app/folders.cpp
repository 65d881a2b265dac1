/*
 * Finds the folders for shipped assets and saved data, the former fixed at build time, the latter
 * taken from the environment.
 */
#include "engine/app/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable and an empty one look the same to callers.
    return value ? value : "";
}

}  // namespace

AssetFolders ShippedAssets() {
    return {.roots = {SOURCE_ASSETS_FOLDER, GENERATED_ASSETS_FOLDER}, .project = SOURCE_ASSETS_FOLDER};
}

std::filesystem::path UserDataFolder(std::string_view name) {
    // A relative value is passed over, as it would depend on the working folder.
    if (const auto dataHome = PathIn("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / name;
    if (const auto home = PathIn("HOME"); !home.empty()) return home / ".local/share" / name;
    throw std::runtime_error("there is no folder for saved data: set HOME or XDG_DATA_HOME");
}

}  // namespace Engine
