#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/pose.h"
#include "engine/mesh/mesh.h"

namespace Engine {

/// Points out of the side from which the corners run clockwise; zero for a triangle without area.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c);

/// Its image on the other side of x = 0.
Pose Mirrored(const Pose& pose);

/// Adds to a mesh and keeps its bounds. Throws a ContentError when the mesh grows beyond reason.
class MeshBuilder {
public:
    static constexpr std::size_t MostVertices = 1'000'000;
    static constexpr float Reach = 100'000.0f;  ///< Metres from the origin, along each axis.

    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    /// Growing by steps takes half the time of building a large mesh.
    void Reserve(std::size_t vertexCount);

    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Color& color);
    void Join(const std::array<std::uint32_t, 3>& triangle);

    /// Flat faces, clockwise. Whatever has no area is left out, so a quad may have two corners in one place.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);

    /// Fills an outline that runs clockwise in the x-y plane of `pose`, facing back along its z.
    /// The outline may be concave. A pose that mirrors keeps the face on the mirrored side.
    void AddPolygon(std::span<const Vec2> outline, const Pose& pose, const Color& color);

    /// A copy of `part`, whose colours are multiplied by `tint`.
    void AddMesh(const Mesh& part, const Pose& pose, const Color& tint = {});

private:
    std::uint32_t AddPacked(const Vec3& position, const Vec3& normal, Color32 color);

    Mesh& mesh_;
};

}  // namespace Engine
