#pragma once

#include <span>
#include <string>
#include <vector>

namespace Editor {

class Workspace;

/// What the command line asks of the editor without a window.
struct Batch {
    /// Throws, with the usage, for arguments that it does not understand.
    static Batch Parse(std::span<const std::string> arguments);

    /// Steps frames, as fast as it can, until the routines that the command started have ended.
    /// Throws for an unknown scene, field or command, and lists the valid ones.
    void Run(Workspace& workspace) const;

    std::string scene;
    bool play = false;
    std::vector<std::string> assignments;  ///< "Component.field=JSON".
    std::string command;
};

}  // namespace Editor
