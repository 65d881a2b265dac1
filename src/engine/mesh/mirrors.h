#pragma once

#include "engine/core/pose.h"

namespace Engine {

/// It turns left into right, and with that clockwise into anticlockwise.
inline bool Mirrors(const Pose& pose) {
    return pose.scale.x * pose.scale.y * pose.scale.z < 0.0f;
}

}  // namespace Engine
