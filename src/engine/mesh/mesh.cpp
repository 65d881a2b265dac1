/*
 * Rebuilds a mesh's bounds from nothing, so that they can shrink as well as grow.
 */
#include "engine/mesh/mesh.h"

namespace Engine {

void Mesh::FitBounds() {
    bounds = {};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
}

}  // namespace Engine
