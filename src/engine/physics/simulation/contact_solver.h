#pragma once

#include <span>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/touch.h"

namespace Engine {

/// Has Bullet work out how its touches stop, rub and bounce one body. What it touches does not yield.
class ContactSolver {
public:
    ContactSolver();

    /// Changes the velocities for the coming `seconds`, eases the body out of overlaps without adding
    /// speed, and fills in the touches' impulses.
    void Solve(Motion& motion, std::span<Touch> touches, float seconds);

private:
    void LoadBody(const Motion& motion);
    void LoadTouches(const Motion& motion, std::span<const Touch> touches);

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    btRigidBody body_{1.0f, nullptr, nullptr};  ///< Stands with its centre of mass at the origin.
    btCollisionObject scenery_;
    std::vector<btPersistentManifold> manifolds_;  ///< One for each touch.
    std::vector<btPersistentManifold*> manifoldList_;
};

}  // namespace Engine
