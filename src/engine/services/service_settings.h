#pragma once

#include <filesystem>
#include <string>

namespace Engine {

struct ServiceSettings {
    /// From VELMORA_PLAYER, or else the login name, and from VELMORA_SERVICE.
    static ServiceSettings FromEnvironment();

    std::string player = "Player";  ///< Both the name and the identifier.
    std::filesystem::path file;     ///< Empty for service.db in the data folder.
};

}  // namespace Engine
