#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/geometry/triangle.h"

namespace Engine {

class MeshTree;

/// What the simulation keeps of a running collider.
struct Solid {
    Collider* collider = nullptr;
    Ref<Body> body;
    Form form;
    const MeshTree* tree = nullptr;  ///< Of the form's mesh.

    /// Adds the triangles of a box or mesh that may reach into `region`.
    void Collect(const Bounds& region, std::vector<Triangle>& triangles) const;
};

}  // namespace Engine
