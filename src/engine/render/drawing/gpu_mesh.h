#pragma once

#include <span>
#include <vector>

#include "engine/core/pose.h"
#include "engine/mesh/mesh.h"
#include "engine/render/gl/geometry.h"

namespace Engine {

/// Meshes laid out as the shaders read them. Missing normals point up, and missing colours are white.
struct PackedMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color32 color;
        Vec2 uv;
    };

    /// Leaves out triangles that have no area by their indices, or name a vertex that is not there.
    void Add(const Mesh& mesh, const Pose& pose = {});

    std::vector<Vertex> vertices;
    std::vector<glm::u32vec3> triangles;
};

/// A mesh on the graphics device, in chunks that are culled and sorted one by one.
class GpuMesh {
public:
    struct Chunk {
        Bounds bounds;
        std::size_t firstTriangle;
        std::size_t triangleCount;
    };

    GpuMesh();

    /// Sorts the triangles into compact chunks.
    void UploadInChunks(PackedMesh mesh);

    /// Keeps the order of the triangles, and allocates nothing once it has been done.
    void UploadWhole(const PackedMesh& mesh, const Bounds& bounds);

    /// Keeps the order of the triangles too.
    void Upload(const Mesh& mesh);

    std::span<const Chunk> Chunks() const { return chunks_; }
    void Draw(const Chunk& chunk) const {
        geometry_.DrawIndexed(chunk.firstTriangle * 3, chunk.triangleCount * 3);
    }

private:
    void Send(const PackedMesh& mesh) const;
    void Divide(PackedMesh& mesh, std::size_t first, std::size_t count);

    Gl::Geometry geometry_;
    std::vector<Chunk> chunks_;
};

/// Takes a normal out of the pose's space. The result is not of unit length.
glm::mat3 NormalMatrix(const Pose& pose);

}  // namespace Engine
