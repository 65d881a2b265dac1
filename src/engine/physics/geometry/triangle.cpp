/*
 * Tests points against a triangle's prism and reach, and builds triangles with their normals.
 */
#include "engine/physics/geometry/triangle.h"

#include <algorithm>

namespace Engine {

bool Triangle::Covers(const Vec3& point) const {
    constexpr float Hair = 5e-4f;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 edge = Edge(i);
        const float inwards = glm::dot(glm::cross(normal, edge), point - corners[i]);
        // `inwards` is the distance times the edge's length, so comparing squares allows 0.5 mm
        // outside without a root.
        if (inwards < 0.0f && inwards * inwards > Hair * Hair * LengthSquared(edge)) return false;
    }
    return true;
}

float Triangle::ReachPast(const Vec3& point, const Vec3& direction) const {
    const auto reach = [&](const Vec3& corner) { return glm::dot(corner - point, direction); };
    return std::max({reach(corners[0]), reach(corners[1]), reach(corners[2])});
}

void AddTriangle(std::vector<Triangle>& triangles, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    // A unit normal has a squared length of 1, so 0.5 tells it from zero despite rounding.
    if (LengthSquared(normal) > 0.5f) triangles.push_back({{a, b, c}, normal});
}

}  // namespace Engine
