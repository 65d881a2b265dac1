#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A piece of a collider's surface, in world space.
struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;  ///< Of unit length, on the side from which the corners run clockwise.

    /// From that corner to the next.
    Vec3 Edge(std::size_t corner) const { return corners[(corner + 1) % 3] - corners[corner]; }

    /// Negative behind the triangle's plane.
    float HeightOf(const Vec3& point) const { return glm::dot(normal, point - corners[0]); }

    /// Whether the point lies straight before or behind it. Neighbours overlap by a hair, to seal seams.
    bool Covers(const Vec3& point) const;

    /// How far it reaches past `point` along a unit direction.
    float ReachPast(const Vec3& point, const Vec3& direction) const;
};

/// Leaves out a triangle that has no area.
void AddTriangle(std::vector<Triangle>& triangles, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace Engine
