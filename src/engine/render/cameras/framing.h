#pragma once

#include "engine/core/math.h"

namespace Engine {

/// What a virtual camera wants shown, in world space.
struct Framing {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
};

}  // namespace Engine
