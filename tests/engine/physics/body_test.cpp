/*
 * Gives single bodies known loads and velocities and compares their motion with figures worked out
 * by hand. The fixture's Crate or FloatingCrate supplies the body, game.Step or game.RunFor moves
 * time on, and the result is read from the body or its object. Loads have to be added before the
 * step that is to use them. A plain Step lasts 0.02 seconds, on which the figures rest.
 */
#include "physics_fixture.h"

using namespace Engine;
using Testing::IsNear;

namespace {

using Bodies = Testing::PhysicsFixture;

TEST_F(Bodies, LoadsActForOneStepByMassAndInertia) {
    Body& body = Crate({});
    body.inertiaScale = 2.0f;
    body.angularDamping = 0.0f;
    const float yawInertia = 2.0f * 1000.0f / 12.0f * (1.8f * 1.8f + 4.2f * 4.2f);
    body.AddForceAt({5000, 0, 0}, {0, 0, 2});
    body.AddAcceleration({0, 0, 50});
    body.AddAngularAcceleration({10, 0, 0});
    // Only the first of the two steps may use the loads, while gravity counts in both. The force
    // gives 5000 / 1000 * 0.02 = 0.1 along x, and its arm of 2 gives a turning moment of 10000
    // about y.
    game.Step();
    game.Step();
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0.1f, -9.81f * 0.04f, 1.0f), 1e-5f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0.2f, 10000.0f / yawInertia * 0.02f, 0), 1e-5f));
}

TEST_F(Bodies, AngularDampingIsARatePerSecond) {
    Body& body = FloatingCrate({});
    body.angularDamping = 1.0f;
    body.SetAngularVelocity({0, 1, 0});
    game.RunFor(1.0f);
    EXPECT_NEAR(body.AngularVelocity().y, std::exp(-1.0f), 0.01f);
}

TEST_F(Bodies, MovingTheCentreOfMassDisturbsNothingAndBecomesThePivot) {
    Body& body = FloatingCrate({});
    body.SetAngularVelocity({0, 2, 0});
    const Vec3 before = body.PointVelocity({1, 1, 1});
    // The new centre already moves at (2, 0, 0) as the body turns about the old one, so the body's
    // velocity has to become that if no point is to change speed.
    body.SetCentreOfMass({0, 0, 1});
    EXPECT_THAT(body.PointVelocity({1, 1, 1}), IsNear(before, 1e-6f));
    EXPECT_EQ(body.Object().Position(), Vec3());

    // With the centre stopped only the turning is left, so the point (0, 0, 1) stays put while the
    // object's origin swings round it.
    body.SetVelocity({});
    game.RunFor(1.0f);
    EXPECT_THAT(body.Object().WorldPose().ToWorld({0, 0, 1}), IsNear(Vec3(0, 0, 1), 1e-4f));
    EXPECT_NEAR(ToEuler(body.Object().Rotation()).y, 2.0f * DegreesPerRadian, 0.1f);
}

TEST_F(Bodies, AKinematicBodyIgnoresForcesAndVelocities) {
    Body& body = Crate({}, {1, 2, 3});
    body.SetKinematic(true);
    body.SetVelocity({9, 9, 9});
    body.AddForceAt({1e5f, 0, 0}, {0, 1, 0});
    game.RunFor(0.2f);
    EXPECT_EQ(body.Object().Position(), Vec3());

    // Nothing given to a kinematic body may be saved up: the first step after its release shows
    // gravity alone.
    body.SetKinematic(false);
    game.Step();
    EXPECT_THAT(body.Velocity(), IsNear(Physics::Gravity() * 0.02f, 1e-6f));
    EXPECT_EQ(body.AngularVelocity(), Vec3());
}

TEST_F(Bodies, AreDrawnBetweenStepsButNotAcrossATeleport) {
    SceneObject& object = FloatingCrate({}, {0, 0, 50}).Object();
    game.Step();
    // The drawn pose runs one step behind, between two known ones. At frame 2, 0.045 seconds have
    // passed: two steps are done and a quarter of the next has gone, so z is 1.25, between 1 and
    // 2.
    for (int frame = 1; frame <= 8; ++frame) {
        game.Step(0.0125f);
        EXPECT_NEAR(object.DrawnPose().position.z, 50 * 0.0125f * static_cast<float>(frame), 1e-3f);
    }
    object.SetPosition({0, 0, 1000});
    game.Step(0.005f);
    EXPECT_EQ(object.DrawnPose().position.z, 1000.0f);
    game.Step();
    EXPECT_NEAR(object.DrawnPose().position.z, 1000.25f, 1e-2f);
}

TEST_F(Bodies, AbsurdValuesAreSurvived) {
    Sheet({}, 20, 2);
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float value : {0.0f, -1.0f, 1e-30f, 1e5f, 1e30f, infinity, std::nanf("")}) {
        SCOPED_TRACE(value);
        // Half the crate's height is 0.4, so it starts 0.1 deep in the sheet and its contacts meet
        // the absurd values as well.
        Body& body = Crate({0, 0.3f, 0});
        body.mass = body.inertiaScale = body.angularDamping = value;
        body.SetCentreOfMass(Vec3(value));
        body.AddForceAt(Vec3(value), Vec3(1));
        Body& misshapen = Crate({5, 0.3f, 0}, Vec3(value));
        misshapen.Object().SetLocalScale(Vec3(value));
        const std::array others{&misshapen.Object(), &Crate(Vec3(value)).Object(),
                                &Box({}, Vec3(value)).Object(), &Sheet({}, value, 1).Object()};
        game.RunFor(0.06f);
        Physics::SphereCast(Vec3(value), value, Vec3(value), value);
        Physics::Raycast({0, 5, 0}, -Axis::Up, value);

        EXPECT_TRUE(std::isfinite(glm::length(body.Object().Position() + body.Velocity())));
        body.Object().Destroy();
        for (SceneObject* other : others) other->Destroy();
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
