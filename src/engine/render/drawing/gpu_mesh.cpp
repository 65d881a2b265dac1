/*
 * Packs meshes into one list of vertices and one of triangles, divides the triangles into compact
 * chunks where asked, and sends both lists to the device. PackedMesh::Add appends, so several
 * meshes, each in its own pose, can share one upload. A chunk is only a range of triangles with
 * its bounds, so Divide has to finish reordering before Send passes the list on.
 */
#include "engine/render/drawing/gpu_mesh.h"

#include <algorithm>

#include "engine/mesh/mirrors.h"

namespace Engine {
namespace {

using Vertex = PackedMesh::Vertex;
using Kind = Gl::Geometry::Attribute::Kind;

/// Smaller chunks cull more closely, but each costs a draw call.
constexpr std::size_t MostChunkTriangles = 400;

template <class T>
T EntryOr(const std::vector<T>& entries, std::size_t index, const T& fallback) {
    return index < entries.size() ? entries[index] : fallback;
}

// Ties go to the earlier axis: (2, 2, 1) gives 0 and (1, 3, 3) gives 1.
int LongestAxis(const Vec3& size) {
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

}  // namespace

glm::mat3 NormalMatrix(const Pose& pose) {
    // The inverse of the scale times its volume, which stays finite when one axis is flat.
    const Vec3 s = pose.scale;
    // A scale of (2, 1, 1) gives (1, 2, 2), which is the true inverse (0.5, 1, 1) times the volume
    // 2. A mirroring scale has a negative volume, which would turn the normals inside out, hence
    // the sign.
    const Vec3 inverse = Vec3(s.y * s.z, s.x * s.z, s.x * s.y) * (Mirrors(pose) ? -1.0f : 1.0f);
    return Pose{.rotation = pose.rotation, .scale = inverse}.Matrix();
}

void PackedMesh::Add(const Mesh& mesh, const Pose& pose) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Mat4 toWorld = pose.Matrix();
    const glm::mat3 normalToWorld = NormalMatrix(pose);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 position = toWorld * Vec4(mesh.vertices[i], 1.0f);
        // A NaN would break the ordering that nth_element relies on in Divide, so such a vertex is
        // put at the origin.
        vertices.push_back({
            .position = glm::any(glm::isnan(position)) ? Vec3() : position,
            .normal = normalToWorld * EntryOr(mesh.normals, i, Axis::Up),
            .color = EntryOr(mesh.colors, i, Color32(255)),
            .uv = EntryOr(mesh.uvs, i, Vec2()),
        });
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // These indices still count within this mesh and are checked as such. Once base is added,
        // one that is too large could name a vertex of another mesh.
        glm::u32vec3 triangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
        if (triangle.x == triangle.y ||
            std::max({triangle.x, triangle.y, triangle.z}) >= mesh.vertices.size())
            continue;
        // Mirroring reverses the winding, and swapping two corners turns it back.
        if (Mirrors(pose)) std::swap(triangle.y, triangle.z);
        triangles.push_back(triangle + base);
    }
}

GpuMesh::GpuMesh()
    : geometry_(sizeof(Vertex), {
                                    {Kind::Floats, 3, offsetof(Vertex, position)},
                                    {Kind::Floats, 3, offsetof(Vertex, normal)},
                                    {Kind::Bytes, 4, offsetof(Vertex, color)},
                                    {Kind::Floats, 2, offsetof(Vertex, uv)},
                                }) {}

void GpuMesh::UploadInChunks(PackedMesh mesh) {
    chunks_.clear();
    if (!mesh.triangles.empty()) Divide(mesh, 0, mesh.triangles.size());
    Send(mesh);
}

void GpuMesh::UploadWhole(const PackedMesh& mesh, const Bounds& bounds) {
    chunks_.assign(1, {bounds, 0, mesh.triangles.size()});
    Send(mesh);
}

void GpuMesh::Upload(const Mesh& mesh) {
    PackedMesh packed;
    packed.Add(mesh);
    UploadWhole(packed, mesh.bounds);
}

void GpuMesh::Send(const PackedMesh& mesh) const {
    geometry_.SetVertices(mesh.vertices);
    geometry_.SetIndices(
        {reinterpret_cast<const std::uint32_t*>(mesh.triangles.data()), mesh.triangles.size() * 3});
}

// Halves the range until each part is small enough. The chunks follow one another in the list
// without gaps or shared triangles: 1000 triangles become four chunks of 250, and 401 become 200
// and 201.
void GpuMesh::Divide(PackedMesh& mesh, std::size_t first, std::size_t count) {
    const auto triangles = std::span(mesh.triangles).subspan(first, count);
    Bounds bounds;
    for (const glm::u32vec3& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) bounds.Include(mesh.vertices[triangle[corner]].position);
    }
    if (count <= MostChunkTriangles) {
        // Back into the order they were made in, where neighbours share vertices.
        std::ranges::sort(triangles, {}, [](const glm::u32vec3& triangle) { return triangle.x; });
        chunks_.push_back({bounds, first, count});
        return;
    }
    const int axis = LongestAxis(bounds.Size());
    const std::size_t half = count / 2;
    const auto place = [&](const glm::u32vec3& triangle) { return mesh.vertices[triangle.x].position[axis]; };
    // Only splits the triangles around the median, which costs less than a full sort. The first
    // corner alone decides the half, so the bounds of neighbouring chunks may overlap.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {}, place);
    Divide(mesh, first, half);
    Divide(mesh, first + half, count - half);
}

}  // namespace Engine
