#pragma once

#include <string>

namespace Engine {

/// Both are empty for a player who is not known.
struct ServicePlayer {
    std::string id;
    std::string name;
};

}  // namespace Engine
