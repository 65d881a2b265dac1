#pragma once

#include "engine/physics/colliders/collider.h"

namespace Engine {

/// A touch between two colliders during one step, as one of them sees it. It is sent to the components
/// beside each collider and beside its body.
struct Contact {
    Collider& other;
    Vec3 impulse;  ///< The total received from `other`, in N·s; zero once the contact has ended.
    Vec3 point;    ///< The first point of touch, in world space.

    SceneObject& OtherObject() const { return other.Object(); }
};

}  // namespace Engine
