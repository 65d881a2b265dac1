#pragma once

#include "engine/core/math.h"

namespace Engine {

struct Arrow;

/// Reads the arrow keys, the D-pad and the stick as single steps that repeat while held.
class ArrowKeys {
public:
    /// This frame's step, with y upwards; zero for none. A hold that began before the last frame in which
    /// nobody asked does not repeat, so a throttle still held does not run through the pause menu.
    glm::ivec2 Read();

private:
    const Arrow* held_ = nullptr;
    double repeatTime_ = 0.0;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace Engine
