#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/physics/geometry/triangle.h"
#include "engine/physics/physics.h"

namespace Engine {

/// A sphere on a straight path, which keeps the first of its hits on the things that it is tried on.
///
/// Solved in closed form: Bullet's own sweep iterates, and on large triangles its error is enough
/// to make a car tremble on its springs.
class SphereSweep {
public:
    /// `direction` is of unit length. A radius of 0 makes a ray.
    SphereSweep(const Vec3& origin, float radius, const Vec3& direction, float length,
                Faces faces = Faces::Front)
        : origin_(origin), radius_(radius), direction_(direction), limit_(length), faces_(faces) {}

    /// Holds all that it could still hit.
    Bounds Region() const;

    /// `collider` is what a hit names; none for a surface that has no collider.
    void TryTriangle(const Triangle& triangle, Collider* collider);
    void TryBall(const Vec3& centre, float radius, Collider* collider);

    const std::optional<CastHit>& Hit() const { return hit_; }

private:
    void TryFront(const Triangle& triangle, Collider* collider);
    void TryEdge(const Vec3& from, const Vec3& to, Collider* collider);
    void KeepOnCurve(float distance, const Vec3& nearest, Collider* collider);
    void Keep(float distance, const Vec3& normal, Collider* collider);

    Vec3 origin_;
    float radius_;
    Vec3 direction_;
    float limit_;  ///< The distance that a hit must not exceed to be the first.
    Faces faces_;
    std::optional<CastHit> hit_;
};

}  // namespace Engine
