#pragma once

#include <string>
#include <vector>

#include "engine/scene/types/type_registry.h"

namespace Engine {

/// A game as a program: the engine in a window, on the real clock and the real devices.
struct Application {
    std::string title;
    std::string dataFolderName;
    std::string startScene;
    std::vector<Registration> registrations;

    /// Plays until the game quits or the window is closed, and gives the exit status.
    /// Whatever keeps it from running is logged as one line.
    int Run() const;
};

}  // namespace Engine
