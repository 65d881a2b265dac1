/*
 * Finds the triangles of a mesh near a region by means of a Bullet tree built in the mesh's own
 * space. MeshTrees builds a tree when a mesh is first asked for and hands out the same one
 * afterwards. Collect takes the world region into mesh space, lets Bullet search there and brings
 * the triangles found back to the world. One tree thus serves a mesh at any number of poses.
 */
#include "engine/physics/geometry/mesh_tree.h"

#include <algorithm>

#include "engine/physics/colliders/form.h"
#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/geometry/limits.h"

namespace Engine {
namespace {

/// Bullet packs a triangle's number into 21 bits.
constexpr std::size_t MostTriangles = 1 << 21;

bool IsUsable(const Mesh& mesh) {
    const std::size_t count = mesh.triangles.size() / 3;
    return count > 0 && count < MostTriangles &&
           std::ranges::all_of(mesh.triangles, [&](std::uint32_t index) {
               // The index is tested first, since it guards the read of the vertex after it.
               return index < mesh.vertices.size() && IsInWorld(mesh.vertices[index]);
           });
}

// Bullet gets pointers into the mesh's arrays, not copies, so these must neither move nor be freed
// while the tree is used.
btTriangleIndexVertexArray* Fill(btTriangleIndexVertexArray& source, const Mesh& mesh) {
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(mesh.triangles.size() / 3);
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.triangles.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(mesh.vertices.size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
    view.m_vertexStride = sizeof(Vec3);
    source.addIndexedMesh(view);
    return &source;
}

// Undoes the pose in reverse: position, rotation, then scale. The turned region is replaced by the
// upright box around it, so the search may find too much but not too little.
Bounds ToLocal(const Pose& pose, const Bounds& region) {
    const Quat back = glm::conjugate(pose.rotation);
    const Form turned{Form::Kind::Box,
                      {back * (region.Centre() - pose.position), back, region.Size() * 0.5f}};
    const Bounds scaled = turned.WorldBounds();
    const Pose scaling{.scale = pose.scale};
    Bounds local;
    // Both ends are included one by one because a negative scale swaps them: 2 to 6 at scale -2
    // becomes -1 and -3.
    local.Include(scaling.ToLocal(scaled.min));
    local.Include(scaling.ToLocal(scaled.max));
    return local;
}

class Collector : public btTriangleCallback {
public:
    Collector(const Pose& pose, std::vector<Triangle>& triangles)
        : pose_(pose),
          isMirrored_(pose.scale.x * pose.scale.y * pose.scale.z < 0.0f),
          triangles_(triangles) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const auto place = [&](int corner) { return pose_.ToWorld(FromBullet(corners[corner])); };
        // Mirroring reverses the order of the corners, and swapping two restores the side the
        // triangle faces. Two negative scales amount to a half turn and need no swap.
        AddTriangle(triangles_, place(0), place(isMirrored_ ? 2 : 1), place(isMirrored_ ? 1 : 2));
    }

private:
    const Pose& pose_;
    bool isMirrored_;
    std::vector<Triangle>& triangles_;
};

}  // namespace

// `source_` is declared before `shape_` and so exists when Fill writes to it; the shape builds its
// tree from it at once.
MeshTree::MeshTree(const Mesh& mesh) : shape_(Fill(source_, mesh), /*useQuantizedAabbCompression=*/true) {}

void MeshTree::Collect(const Pose& pose, const Bounds& region, std::vector<Triangle>& triangles) const {
    const Bounds local = ToLocal(pose, region);
    Collector collector(pose, triangles);
    shape_.processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
}

const MeshTree* MeshTrees::Of(const AssetRef<Mesh>& mesh) {
    if (!mesh) return nullptr;
    // An unusable mesh keeps its null entry, so it is examined once and not at each call.
    const auto [entry, isNew] = trees_.try_emplace(mesh);
    if (isNew && IsUsable(*mesh)) {
        entry->second = std::make_unique<MeshTree>(*mesh);
        ++built_;
    }
    return entry->second.get();
}

void MeshTrees::DropUnused() {
    // Owner-based ordering keeps expired keys in place until they are erased here.
    std::erase_if(trees_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Engine
