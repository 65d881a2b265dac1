#pragma once

#include "engine/core/bounds.h"
#include "engine/core/pose.h"
#include "engine/mesh/mesh.h"

namespace Engine {

/// The space that a collider takes up in the world.
struct Form {
    enum class Kind { Box, Sphere, Mesh };

    Kind kind = Kind::Box;
    Pose pose;            ///< Places the mesh, or a box or sphere that reaches from -1 to 1.
    AssetRef<Mesh> mesh;  ///< Only for a mesh, which may lack it.

    Bounds WorldBounds() const;

    /// The corner of a box, or the point of a sphere, that lies furthest along a unit direction.
    Vec3 FurthestAlong(const Vec3& direction) const;

    /// A mesh gives the box around it; the others give themselves.
    Form Convex() const;

    bool operator==(const Form&) const = default;
};

}  // namespace Engine
