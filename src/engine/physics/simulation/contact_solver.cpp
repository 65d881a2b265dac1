/*
 * Translates one body and its touches into Bullet's terms, runs Bullet's solver on them and copies
 * the outcome back. `Solve` loads the body and one manifold per touch, in the order of the
 * touches, so that each impulse can be returned by index. Positions are relative to the centre of
 * mass, which stays at the origin for Bullet.
 */
#include "engine/physics/simulation/contact_solver.h"

#include "engine/physics/geometry/bullet_math.h"

namespace Engine {
namespace {

constexpr float SlowestSlide = 0.1f;  ///< m/s. Below it the static friction holds.
constexpr std::size_t UsualTouchCount = 128;

const PhysicsMaterial& MaterialOf(const Collider& collider) {
    static const PhysicsMaterial plain;
    return collider.material ? *collider.material : plain;
}

btManifoldPoint PointOf(const Touch& touch, const Motion& motion) {
    const Vec3 lever = motion.LeverTo(touch.point);
    // What is touched counts as standing still, so the body's own velocity at the point, less its
    // part along the normal, is the sliding velocity.
    const Vec3 slide = ProjectOnPlane(motion.velocity + glm::cross(motion.spin, lever), touch.normal);
    const PhysicsMaterial& own = MaterialOf(*touch.own);
    const PhysicsMaterial& other = MaterialOf(*touch.other);

    btManifoldPoint point(ToBullet(lever), ToBullet(lever), ToBullet(touch.normal), touch.gap);
    // Both sides get the same place, measured from the body's origin in Bullet. The overlap is
    // told by `touch.gap` alone.
    point.m_positionWorldOnA = point.m_positionWorldOnB = ToBullet(lever);
    point.m_combinedFriction = own.FrictionAgainst(other, glm::length(slide) > SlowestSlide);
    point.m_combinedRestitution = own.BouncinessAgainst(other);
    return point;
}

Vec3 ImpulseAt(const btManifoldPoint& point) {
    // Adds the push along the normal and the friction along its two directions into one vector.
    return FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse +
                      point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                      point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
}

}  // namespace

ContactSolver::ContactSolver() {
    settings_.m_numIterations = 16;
    // Only with warm starting does Bullet hand the impulses back.
    settings_.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
    settings_.m_erp2 = 0.4f;
    settings_.m_restitutionVelocityThreshold = 1.0f;
    // Bullet turns shallow overlaps into speed, which over a short stride would be a kick.
    settings_.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    body_.setFlags(0);  // No gyroscopic torque: a spin keeps its axis, as in free flight.
    manifolds_.reserve(UsualTouchCount);
    manifoldList_.reserve(UsualTouchCount);
}

void ContactSolver::Solve(Motion& motion, std::span<Touch> touches, float seconds) {
    LoadBody(motion);
    LoadTouches(motion, touches);
    settings_.m_timeStep = seconds;
    btCollisionObject* bodies[] = {&body_};
    solver_.solveGroup(bodies, 1, manifoldList_.data(), static_cast<int>(manifoldList_.size()), nullptr, 0,
                       settings_, nullptr, nullptr);

    motion.velocity = FromBullet(body_.getLinearVelocity());
    motion.spin = FromBullet(body_.getAngularVelocity());
    // The body was loaded at the origin, so its position is now the shift out of overlaps alone.
    // The way made by its velocity is not in it and is left to the caller.
    motion.Displace(FromBullet(body_.getCenterOfMassPosition()), FromBullet(body_.getOrientation()));
    for (std::size_t i = 0; i < touches.size(); ++i)
        touches[i].impulse = ImpulseAt(manifolds_[i].getContactPoint(0));
}

void ContactSolver::LoadBody(const Motion& motion) {
    body_.setMassProps(motion.mass, ToBullet(motion.inertia));
    // Set after the mass, because Bullet derives the inertia in world axes from the local one when
    // it takes the transform.
    body_.setCenterOfMassTransform(btTransform(ToBullet(motion.pose.rotation)));
    body_.setLinearVelocity(ToBullet(motion.velocity));
    body_.setAngularVelocity(ToBullet(motion.spin));
}

void ContactSolver::LoadTouches(const Motion& motion, std::span<const Touch> touches) {
    manifolds_.clear();
    manifoldList_.clear();
    for (const Touch& touch : touches) {
        // The scenery is no rigid body, so Bullet treats it as immovable. The huge thresholds keep
        // a touch from being dropped for its gap.
        manifolds_.emplace_back(&body_, &scenery_, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT)
            .addManifoldPoint(PointOf(touch, motion));
    }
    // The pointers are taken only when all manifolds are in place, since a growing vector would
    // move them.
    for (btPersistentManifold& manifold : manifolds_) manifoldList_.push_back(&manifold);
}

}  // namespace Engine
