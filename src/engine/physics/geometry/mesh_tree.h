#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/pose.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/geometry/triangle.h"

namespace Engine {

/// Finds a mesh's triangles by place. It reads the mesh, which must be there whenever it is asked.
class MeshTree {
public:
    explicit MeshTree(const Mesh& mesh);

    /// Adds the triangles that may reach into `region` when the mesh stands at `pose`.
    void Collect(const Pose& pose, const Bounds& region, std::vector<Triangle>& triangles) const;

private:
    btTriangleIndexVertexArray source_;
    btBvhTriangleMeshShape shape_;
};

/// Keeps each mesh's tree for as long as the mesh lives, which is across the restart of a level.
class MeshTrees {
public:
    /// Null for no mesh, and for one that is empty or malformed.
    const MeshTree* Of(const AssetRef<Mesh>& mesh);

    void DropUnused();

    /// How many trees it has built, those since dropped too.
    std::int64_t BuiltCount() const { return built_; }

private:
    std::map<std::weak_ptr<const Mesh>, std::unique_ptr<MeshTree>, std::owner_less<>> trees_;
    std::int64_t built_ = 0;
};

}  // namespace Engine
