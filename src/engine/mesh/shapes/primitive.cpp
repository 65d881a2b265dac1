/*
 * Builds a primitive's faces once it is loaded and then, if `smooth` is set, blends their normals.
 * Subclasses supply the form through Build, and OnLoaded fixes the order, because the blending
 * needs the finished vertices and normals.
 */
#include "engine/mesh/shapes/primitive.h"

#include <map>

namespace Engine {

void Primitive::Describe(Type<Primitive>& type) {
    type.Field("color", &Primitive::color);
    type.Field("smooth", &Primitive::smooth).Tooltip("Shades across every edge that is not a sharp one.");
}

void Primitive::OnLoaded() {
    MeshBuilder builder(*this);
    Build(builder);
    if (smooth) SmoothNormals();
}

void Primitive::SmoothNormals() {
    // The limit is about 63 degrees. Sides of a hexagon differ by 60 (cosine 0.5) and blend; those
    // of a pentagon differ by 72 (0.31) and stay sharp.
    constexpr float SharpEdgeCosine = 0.45f;  // The sides of a hexagon still blend.
    const auto placeOf = [](const Vec3& vertex) {
        return std::array{RoundToInt(vertex.x * 1e3f), RoundToInt(vertex.y * 1e3f),
                          RoundToInt(vertex.z * 1e3f)};
    };
    // Rounding to a thousandth lets corners meet that were computed by different routes. The map
    // holds copies, so overwriting normals[i] below does not feed blended normals into later sums.
    std::map<std::array<int, 3>, std::vector<Vec3>> facesAt;
    for (std::size_t i = 0; i < vertices.size(); ++i) facesAt[placeOf(vertices[i])].push_back(normals[i]);

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        constexpr std::size_t MostFacesAtAPoint = 256;  // More meet only in a form without size.
        const std::vector<Vec3>& faces = facesAt[placeOf(vertices[i])];
        if (faces.size() > MostFacesAtAPoint) continue;
        Vec3 sum;
        for (const Vec3& face : faces) {
            if (glm::dot(face, normals[i]) > SharpEdgeCosine) sum += face;
        }
        normals[i] = Normalized(sum);
    }
}

}  // namespace Engine
