#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/pose.h"

namespace Engine {

/// A record of the shapes that components draw for designers in OnDrawGizmos.
class Gizmos {
public:
    struct Shape {
        enum class Kind { Line, WireBox, Box, WireSphere };

        Kind kind;
        Color color;
        Pose pose;  ///< The space of the two vectors.
        Vec3 a;     ///< A line's start, or else the centre.
        Vec3 b;     ///< A line's end, a box's size, or a sphere's radius along each axis.
    };

    /// What every enabled component of the active objects draws, each starting in white and in world space.
    static Gizmos OfScene();

    void Line(const Vec3& from, const Vec3& to) { Add(Shape::Kind::Line, from, to); }
    void WireBox(const Vec3& centre, const Vec3& size) { Add(Shape::Kind::WireBox, centre, size); }
    void Box(const Vec3& centre, const Vec3& size) { Add(Shape::Kind::Box, centre, size); }
    void WireSphere(const Vec3& centre, float radius) { Add(Shape::Kind::WireSphere, centre, Vec3(radius)); }

    // These two hold for the shapes that follow.
    Color color;
    Pose pose;

    std::vector<Shape> shapes;

private:
    void Add(Shape::Kind kind, const Vec3& a, const Vec3& b) { shapes.push_back({kind, color, pose, a, b}); }
};

}  // namespace Engine
