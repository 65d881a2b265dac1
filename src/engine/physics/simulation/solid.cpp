/*
 * Breaks a collider's box or mesh into the triangles near a region. A mesh is searched through its
 * tree and a box face by face, and both append, so what the caller's list already holds stays.
 */
#include "engine/physics/simulation/solid.h"

#include "engine/physics/geometry/mesh_tree.h"

namespace Engine {
namespace {

void CollectFaces(const Pose& box, const Bounds& region, std::vector<Triangle>& triangles) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 centre = box.position + axes[axis] * (box.scale[axis] * side);
            // Only `u` carries the side, so its cross product with `v` flips along with it and
            // both triangles wind outwards on either face.
            const Vec3 u = axes[(axis + 1) % 3] * (box.scale[(axis + 1) % 3] * side);
            const Vec3 v = axes[(axis + 2) % 3] * box.scale[(axis + 2) % 3];
            const Vec3 reach = glm::abs(u) + glm::abs(v);
            if (!region.Overlaps({centre - reach, centre + reach})) continue;
            AddTriangle(triangles, centre - u - v, centre + u - v, centre + u + v);
            AddTriangle(triangles, centre - u - v, centre + u + v, centre - u + v);
        }
    }
}

}  // namespace

void Solid::Collect(const Bounds& region, std::vector<Triangle>& triangles) const {
    if (tree) tree->Collect(form.pose, region, triangles);
    if (form.kind == Form::Kind::Box) CollectFaces(form.pose, region, triangles);
}

}  // namespace Engine
