/*
 * Finds the first thing that a sphere, or a ray when the radius is 0, meets on a straight path.
 * The Try methods offer triangles and balls in any order, and each accepted hit draws `limit_` in,
 * so that later candidates must come sooner. A triangle is tried as a face first, then by its
 * edges and corners.
 */
#include "engine/physics/geometry/sphere_sweep.h"

#include "engine/physics/colliders/collider.h"

namespace Engine {
namespace {

/// Metres by which an edge must come before a face to count, so that a seam gives the face's normal.
constexpr float FaceAdvantage = 1e-3f;

/// When `start + pace * t`, coming from outside, is first `radius` away from the origin.
std::optional<float> TimeToReach(const Vec3& start, const Vec3& pace, float radius) {
    // Finds the nearest pass, then steps back to the surface. Start (-5, 3, 0), pace (1, 0, 0) and
    // radius 5 pass nearest at 5 with a depth of 4, so the answer is 1. Moving away, hardly moving
    // or starting inside gives none.
    const float closing = -glm::dot(start, pace);
    const float paceSquared = LengthSquared(pace);
    if (closing <= 0.0f || paceSquared < 1e-12f || LengthSquared(start) < radius * radius) return {};
    const float nearestTime = closing / paceSquared;
    const float depthSquared = radius * radius - LengthSquared(start + pace * nearestTime);
    if (depthSquared < 0.0f) return {};
    return nearestTime - std::sqrt(depthSquared / paceSquared);
}

}  // namespace

Bounds SphereSweep::Region() const {
    const Vec3 end = origin_ + direction_ * limit_;
    return {glm::min(origin_, end) - radius_, glm::max(origin_, end) + radius_};
}

void SphereSweep::TryTriangle(const Triangle& triangle, Collider* collider) {
    // TryFront ignores a triangle approached from behind, so for both faces it is turned over: two
    // corners swap and the normal is negated.
    if (faces_ == Faces::Both && triangle.HeightOf(origin_) < 0.0f) {
        TryFront({{triangle.corners[0], triangle.corners[2], triangle.corners[1]}, -triangle.normal},
                 collider);
    } else {
        TryFront(triangle, collider);
    }
}

void SphereSweep::TryFront(const Triangle& triangle, Collider* collider) {
    const float gap = triangle.HeightOf(origin_) - radius_;
    const float closing = -glm::dot(triangle.normal, direction_);
    // Comparing with `limit_ * closing` rejects distant planes before the division. A gap of 2
    // closed at 0.5 per metre gives a distance of 4.
    if (gap < 0.0f || closing <= 0.0f || gap > limit_ * closing) return;

    const float distance = gap / closing;
    if (triangle.Covers(origin_ + direction_ * distance)) {
        Keep(distance, triangle.normal, collider);
    } else if (radius_ > 0.0f) {
        for (std::size_t i = 0; i < 3; ++i) {
            TryEdge(triangle.corners[i], triangle.corners[(i + 1) % 3], collider);
            TryBall(triangle.corners[i], 0.0f, collider);
        }
    }
}

void SphereSweep::TryBall(const Vec3& centre, float radius, Collider* collider) {
    // Adding the radii reduces the sphere to a point that meets a larger ball.
    if (const auto distance = TimeToReach(origin_ - centre, direction_, radius_ + radius))
        KeepOnCurve(*distance, centre, collider);
}

void SphereSweep::TryEdge(const Vec3& from, const Vec3& to, Collider* collider) {
    const Vec3 edge = to - from;
    // With the edge's direction projected out, the edge becomes a point and its surroundings a
    // circle. The pace is not normalised, so the result is still a distance along the path.
    const auto distance =
        TimeToReach(ProjectOnPlane(origin_ - from, edge), ProjectOnPlane(direction_, edge), radius_);
    if (!distance) return;
    const float share = glm::dot(origin_ + direction_ * *distance - from, edge) / LengthSquared(edge);
    // Touches beyond either end are left to the corners.
    if (share >= 0.0f && share <= 1.0f) KeepOnCurve(*distance, from + edge * share, collider);
}

void SphereSweep::KeepOnCurve(float distance, const Vec3& nearest, Collider* collider) {
    // A face wins over an edge up to a millimetre nearer, whichever is tried first. An edge at
    // 2.0000 leaves the limit at 2.001, so a face at 2.0005 replaces it; after that face, the edge
    // is refused because 2.001 > 2.0005.
    if (distance + FaceAdvantage > limit_) return;
    Keep(distance, Normalized(origin_ + direction_ * distance - nearest), collider);
    limit_ += FaceAdvantage;
}

// Does not compare distances itself; callers must have checked against `limit_`.
void SphereSweep::Keep(float distance, const Vec3& normal, Collider* collider) {
    hit_ = CastHit{origin_ + direction_ * distance - normal * radius_, normal, distance,
                   collider ? Ref(collider) : nullptr};
    limit_ = distance;
}

}  // namespace Engine
