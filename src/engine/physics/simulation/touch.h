#pragma once

#include "engine/physics/colliders/collider.h"
#include "engine/physics/geometry/convex_pairs.h"

namespace Engine {

/// One point at which a body's collider meets another.
struct Touch : Approach {
    Collider* own;
    Collider* other;
    const Triangle* triangle;  ///< Null on a sphere.
    Vec3 impulse;              ///< What the solver gave the body here.
};

}  // namespace Engine
