/*
 * Brings bodies against fixed colliders and triggers and checks what this does to their motion and
 * which callbacks it sends. The fixture's Box, Sheet and Crate make the scenes, and time passes
 * only through game. A Witness added to an object records the callbacks that reach it.
 * MakeSlippery gives a body's collider a material of its own, which a test can go on changing
 * while the body slides.
 */
#include "physics_fixture.h"
#include "support/allocations.h"

using namespace Engine;
using Testing::IsNear;

namespace {

// Writes contact callbacks as letters in their order of arrival, so that a whole contact can be
// matched as text: a beginning, two stays and an end read BssE.
struct Witness : Component {
    void OnTriggerEntered(Collider& other) override { entered.push_back(&other); }
    void OnContactBegan(const Contact& contact) override {
        contacts += 'B';
        first.emplace(contact);
    }
    void OnContactStayed(const Contact&) override { contacts += 's'; }
    void OnContactEnded(const Contact&) override { contacts += 'E'; }

    std::vector<Collider*> entered;
    std::string contacts;
    std::optional<Contact> first;
};

struct Collisions : Testing::PhysicsFixture {
    // Collider and caller share the material, so a later write through the returned pointer
    // reaches a contact under way. Taking the minimum lets the zero friction win over that of the
    // ground.
    static std::shared_ptr<PhysicsMaterial> MakeSlippery(Body& body) {
        const auto material = std::make_shared<PhysicsMaterial>();
        material->staticFriction = material->dynamicFriction = 0.0f;
        material->frictionCombine = CombineMode::Minimum;
        body.Object().Get<Collider>()->material = material;
        return material;
    }
};

TEST_F(Collisions, ABodyComesToRestOnEveryKindOfGround) {
    // Four grounds: a sheet with cells of 1.25, one of just two triangles 2000 wide, a wide box,
    // and a box so small that the crate hangs over it on all sides.
    Sheet({0, 0, 0}, 20, 16);
    Sheet({0, 0, 1500}, 2000, 1);
    Box({100, -1, 0}, {20, 2, 20});
    Box({200, -1, 0}, {1, 2, 2});
    for (const Vec3& place : {Vec3(0, 0, 0), {0, 0, 1500}, {100, 0, 0}, {200, 0, 0}}) {
        SceneObject& crate = Crate(place + Axis::Up).Object();
        game.RunFor(1.5f);
        const Vec3 rest = crate.Position();
        game.RunFor(1.0f);
        // The crate's centre rests at half its height, 0.4. The check after it leaves hardly any
        // room for creeping in a further second.
        EXPECT_THAT(rest, IsNear(place + Axis::Up * 0.4f, 0.05f));
        EXPECT_THAT(crate.Position(), IsNear(rest, 0.003f));
        crate.Destroy();
    }
}

TEST_F(Collisions, NothingPassesThroughASheet) {
    Sheet({}, 400, 20);
    Body& ball = World::Create("Ball").Add<Body>();
    ball.Object().Add<SphereCollider>().radius = 0.1f;
    Body& crate = Crate({});
    for (float turn = 0; turn < 360; turn += 23) {
        for (Body* body : {&crate, &ball}) {
            body->Object().SetPositionAndRotation({body == &ball ? 50 : 0, 3 + turn / 100, 0},
                                                  FromEuler({turn, turn * 2, turn * 3}));
            // At this speed a body covers 3 units in a step, against the ball's width of 0.2 and a
            // sheet of no thickness, so looking only at where steps end would miss the sheet.
            body->SetVelocity({0, -150, turn / 10});
            body->SetAngularVelocity(Vec3(turn / 50));
        }
        game.RunFor(0.2f);
        // However the crate is turned, its centre is at least 0.4 from its faces, and the ball's
        // is 0.1 from its surface. The bounds allow for a little sinking in.
        EXPECT_GT(crate.Object().Position().y, 0.3f) << turn;
        EXPECT_GT(ball.Object().Position().y, 0.05f) << turn;
    }
}

TEST_F(Collisions, SeamsInFloorsAndWallsDoNotCatchASlidingBody) {
    for (float z = 0; z < 40; z += 5) Box({1.4f, 1, z}, {1, 4, 5});
    for (float z = 0; z < 20; z += 5) Box({0, -0.5f, z}, {10, 1, 5});
    Sheet({0, 0, 27.5f}, 20, 10);
    // Gaps of 0.05 to wall and floor close at once under the sideways and downward speed. The
    // crate then slides some 30 units, over the joints between boxes and from the last floor box
    // onto the sheet at z = 17.5.
    Body& body = Crate({-0.05f, 0.45f, 0}, {3, -3, 60});
    MakeSlippery(body);
    game.RunFor(0.5f);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0, 60), 0.3f));
    EXPECT_LT(glm::length(body.AngularVelocity()), 0.1f);
}

TEST_F(Collisions, MaterialsCombineAndMayChangeInMidContact) {
    Sheet({}, 100, 1);
    Body& body = Crate({0, 0.4f, 0}, {0, 0, 10});
    const auto material = MakeSlippery(body);
    // The figures combine the 0.2 set below with a sheet's 0.6: the average is 0.4 and the product
    // 0.12. All four rounds together take about 5.2 off the starting speed of 10, so the crate is
    // still sliding in the last one and dynamic friction is what is measured.
    const std::pair<CombineMode, float> frictions[] = {{CombineMode::Minimum, 0.2f},
                                                       {CombineMode::Average, 0.4f},
                                                       {CombineMode::Multiply, 0.12f},
                                                       {CombineMode::Maximum, 0.6f}};
    material->dynamicFriction = 0.2f;
    for (const auto& [mode, friction] : frictions) {
        material->frictionCombine = mode;
        const float before = body.Velocity().z;
        game.RunFor(0.4f);
        EXPECT_NEAR((before - body.Velocity().z) / 0.4f, friction * 9.81f, 0.1f) << NameOf(mode);
    }

    material->bounciness = 1.0f;
    body.SetVelocity({0, -10, 0});
    game.Step();
    // Half of the speed comes back, as the average of 1 and a sheet's 0 would give.
    EXPECT_NEAR(body.Velocity().y, 5.0f, 0.3f);
}

TEST_F(Collisions, BothSidesHearOfAContactFromItsImpulseToItsEnd) {
    BoxCollider& wall = Box({0, 0, 5}, {10, 10, 1});
    Body& body = FloatingCrate({}, {0, 0, 100});
    const Witness& onWall = wall.Object().Add<Witness>();
    const Witness& onBody = body.Object().Add<Witness>();
    // The crate's front starts 2.4 from the wall's face and moves 2 in a step, so the blow falls
    // in the second step.
    game.RunFor(0.08f);
    body.SetVelocity({0, 0, -10});
    game.RunFor(0.1f);

    EXPECT_THAT(onBody.contacts, testing::MatchesRegex("Bs+E"));
    EXPECT_EQ(onWall.contacts, onBody.contacts);
    EXPECT_EQ(&onBody.first.value().other, &wall);
    EXPECT_EQ(&onWall.first.value().OtherObject(), &body.Object());
    // Stopping a mass of 1000 at a speed of 100 takes an impulse of 100000, against the body's
    // motion.
    EXPECT_THAT(onBody.first->impulse, IsNear(Vec3(0, 0, -100000), 2000.0f));
    EXPECT_EQ(onWall.first->impulse, -onBody.first->impulse);
    EXPECT_NEAR(onBody.first->point.z, 4.5f, 0.11f);
}

TEST_F(Collisions, ATriggerFiresOnceForEachEntryOfABody) {
    BoxCollider& gate = Box({0, 0, 10}, {10, 10, 0.01f});
    gate.isTrigger = true;
    // Fixed scenery that stands in the gate must not count as an entry.
    Box({4, 0, 10}, Vec3(1));
    const Witness& onGate = gate.Object().Add<Witness>();
    Body& body = FloatingCrate({}, {0, 0, 120});
    BoxCollider& hull = *body.Object().Get<BoxCollider>();
    hull.size = Vec3(0.2f);
    const Witness& onBody = body.Object().Add<Witness>();
    const auto entriesAfterPlacingAt = [&](float z) {
        body.Object().SetPosition({0, 0, z});
        game.RunFor(0.2f);
        return onGate.entered.size();
    };

    // The steps end at z = 9.6 and then at 12, so the hull of 0.2 does not overlap the gate at the
    // end of either. The way between them has to count.
    EXPECT_EQ(entriesAfterPlacingAt(0), 1u) << "at full speed";
    EXPECT_THAT(onGate.entered, ElementsAre(&hull));
    EXPECT_THAT(onBody.entered, ElementsAre(&gate));
    EXPECT_EQ(body.Velocity().z, 120.0f);
    body.SetVelocity({});
    EXPECT_EQ(entriesAfterPlacingAt(0), 1u) << "a teleport passes nothing";
    // Being put in the gate while kinematic is no entry, and neither is the release there.
    // Switching the gate on around the body is one, and so is putting the free body into the gate
    // at its new place.
    body.SetKinematic(true);
    EXPECT_EQ(entriesAfterPlacingAt(10), 1u) << "put there while kinematic";
    body.SetKinematic(false);
    EXPECT_EQ(entriesAfterPlacingAt(10), 1u) << "and released";
    gate.SetEnabled(false);
    game.Step();
    gate.SetEnabled(true);
    EXPECT_EQ(entriesAfterPlacingAt(10), 2u) << "switched on around it";
    gate.Object().SetPosition({0, 0, 50});
    game.Step();
    EXPECT_EQ(entriesAfterPlacingAt(50), 3u) << "moved";
}

TEST_F(Collisions, AScrapingBodyAllocatesNothing) {
    Sheet({}, 100, 20);
    Box({0, 0, 12}, Vec3(3)).isTrigger = true;
    Crate({0, 0.4f, 0}, {0, 0, 20});
    // Only the steps after this stretch are counted, which leaves out what the start of a contact
    // may allocate.
    game.RunFor(0.3f);
    EXPECT_EQ(Testing::CountAllocations([&] { game.RunFor(0.1f); }), 0);
    // Proves that the counter counts at all, as one stuck at zero would pass the check above.
    EXPECT_GT(Testing::CountAllocations([] { World::Create("Proof"); }), 0);
}

}  // namespace
