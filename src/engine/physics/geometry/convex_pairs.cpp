/*
 * Measures how boxes and spheres lie to each other and to triangles, using Bullet's GJK and EPA
 * algorithms. Both public ApproachOf functions move the other shape into coordinates around the
 * form's position and hand it to the private one, which moves the result back to the world.
 * Overlap uses the same coordinates but answers only yes or no.
 */
#include "engine/physics/geometry/convex_pairs.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/geometry/bullet_math.h"

namespace Engine {
namespace {

/// A form as Bullet sees it from `origin`, which is kept close for the sake of precision.
class PlacedShape {
public:
    // btBoxShape takes half sizes, which is what a box's pose.scale holds. Both shapes are made,
    // and Shape picks one by reference, so the PlacedShape must outlive its use.
    PlacedShape(const Form& form, const Vec3& origin)
        : transform(ToBullet(form.pose.rotation), ToBullet(form.pose.position - origin)),
          isSphere_(form.kind == Form::Kind::Sphere),
          box_(ToBullet(form.pose.scale)),
          sphere_(form.pose.scale.x) {}

    const btConvexShape& Shape() const {
        if (isSphere_) return sphere_;
        return box_;
    }

    btTransform transform;

private:
    bool isSphere_;
    btBoxShape box_;
    btSphereShape sphere_;
};

/// `otherTransform` is as seen from the form's position.
std::optional<Approach> ApproachOf(const Form& form, const btConvexShape& other,
                                   const btTransform& otherTransform) {
    const PlacedShape own(form, form.pose.position);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = own.transform;
    input.m_transformB = otherTransform;
    btPointCollector found;
    btGjkPairDetector(&own.Shape(), &other, &simplex, &depth).getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return {};

    // Bullet's normal points from the other shape to the form, and its point lies on the other
    // shape. Going along the normal by the distance reaches the form: above a floor at 0, a gap of
    // 0.2 gives height 0.2, and an overlap of -0.1 gives -0.1.
    const Vec3 normal = FromBullet(found.m_normalOnBInWorld);
    const Vec3 point = form.pose.position + FromBullet(found.m_pointInWorld) + normal * found.m_distance;
    return Approach{point, normal, found.m_distance};
}

}  // namespace

std::optional<Approach> ApproachOf(const Form& form, const Triangle& triangle) {
    const auto corner = [&](std::size_t i) { return ToBullet(triangle.corners[i] - form.pose.position); };
    btTriangleShape shape(corner(0), corner(1), corner(2));
    // Bullet would otherwise give the triangle its default margin, and the gap would be measured
    // from a thickened surface.
    shape.setMargin(0.0f);
    return ApproachOf(form, shape, btTransform::getIdentity());
}

std::optional<Approach> ApproachOf(const Form& form, const Form& other) {
    const PlacedShape placed(other, form.pose.position);
    return ApproachOf(form, placed.Shape(), placed.transform);
}

bool Overlap(const Form& form, const Form& other) {
    const PlacedShape a(form, form.pose.position);
    const PlacedShape b(other, form.pose.position);
    btGjkEpaSolver2::sResults cores;
    const bool areCoresApart =
        btGjkEpaSolver2::Distance(&a.Shape(), a.transform, &b.Shape(), b.transform, {1, 0, 0}, cores);
    // Distance measures the shapes without their margins, so these are added here. A sphere's core
    // is its centre and its margin the radius: radii of 0.5 and 0.7 overlap at a distance of 1, as
    // 1 <= 1.2.
    return !areCoresApart || cores.distance <= a.Shape().getMargin() + b.Shape().getMargin();
}

}  // namespace Engine
