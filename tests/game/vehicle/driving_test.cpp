/*
 * Drives the shipped car through whole manoeuvres and checks speed, heading, slide and position
 * against ranges rather than exact values, save where a run must repeat exactly. Start builds the
 * scene and lets the car settle, Launch gives it a speed along its nose, and Drive feeds the
 * pedals in before each physics step and can call a check after it. That order matters: Start
 * replaces the car, so anything set on it or subscribed to it before is gone.
 */
#include "engine/core/random.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/input/input_manager_zdk.h"
#include "game/vehicle/register_vehicle.h"
#include "support/allocations.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

struct Pedals {
    float throttle = 0.0f;
    float steer = 0.0f;
    float handbrake = 0.0f;
};

/// The shipped car on a plain of no thickness, with seams every 20 m.
struct Driving : Test {
    /// Settles the car on the handbrake. `scenery` is more objects, each followed by a comma.
    void Start(const Vec3& tilt = {}, std::string_view scenery = "") {
        // The car is a child of the plain, so it tilts along with the ground and starts flat on it
        // at any slope. Its input manager is off because Drive supplies the inputs.
        game.LoadObjects(fmt::format(R"([{{"name": "Plain", "rotation": [{}, {}, {}], "children": [
            {{"name": "Ground", "components": {{"MeshCollider": {{"mesh":
                {{"type": "PlaneMesh", "size": [400, 2400], "columns": 20, "rows": 120}}}}}}}}, {}
            {{"name": "Car", "template": "templates/Car.json",
              "components": {{"InputManager_ZDK": {{"enabled": false}}}}}}]}}])",
                                     tilt.x, tilt.y, tilt.z, scenery));
        Drive(1.5f, {.handbrake = 1});
    }

    // Runs a whole number of physics steps, rounded from `seconds`, and gives the inputs again
    // before each one. `afterStep` sees the state at the end of the step.
    void Drive(float seconds, const Pedals& pedals, const std::function<void()>& afterStep = {}) {
        Corvane::HalvexVehicleController& car = Car();
        for (int step = RoundToInt(seconds / Time::PhysicsStep); step > 0; --step) {
            car.ProvideInputs(pedals.throttle, pedals.steer, pedals.handbrake);
            game.Step();
            if (afterStep) afterStep();
        }
    }

    // Looked up afresh on each call, because every Start puts a new car in the scene.
    Corvane::HalvexVehicleController& Car() const { return game.Find<Corvane::HalvexVehicleController>(); }
    SceneObject& Root() const { return Car().Object(); }
    Body& Chassis() const { return *Root().Get<Body>(); }
    // Replaces the whole velocity, sideways and vertical parts included. To launch at an angle,
    // turn the car first.
    void Launch(float speed) const { Chassis().SetVelocity(Root().Forward() * speed); }
    float Speed() const { return glm::dot(Chassis().Velocity(), Root().Forward()); }
    // Degrees from world +z, positive to the right.
    float Heading() const { return SignedAngle(Axis::Forward, Root().Forward(), Axis::Up); }
    // Degrees between where the nose points and where the car moves: 0 when it runs true, larger
    // the more it drifts.
    float Slide() const { return Angle(Root().Forward(), Chassis().Velocity()); }
    Bounds Hull() const { return Root().Get<BoxCollider>()->WorldBounds(); }

    Testing::Harness game{{RegisterVehicle}};
};

struct Span {
    float low;
    float high;
};

// Both ends count as inside.
MATCHER_P(IsIn, span, fmt::format("lies from {} to {}", span.low, span.high)) {
    return arg >= span.low && arg <= span.high;
}

TEST_F(Driving, AnswersThePedalsAndTheWheel) {
    constexpr Span Straight{-0.5f, 0.5f};
    const struct {
        const char* name;
        float startSpeed;
        Pedals pedals;
        float seconds;
        Span speed;
        Span heading;
    } cases[] = {
        {"reaches its top speed", 0, {.throttle = 1}, 15, {69, 70.1f}, Straight},
        {"coasts", 30, {}, 2, {25.5f, 26.5f}, Straight},
        {"brakes", 40, {.throttle = -1}, 1.5f, {0, 8}, Straight},
        {"brakes, then reverses", 10, {.throttle = -1}, 1.5f, {-20, -10}, Straight},
        {"stops on the handbrake", 15, {.throttle = 1, .handbrake = 1}, 2, {-0.01f, 0.01f}, Straight},
        {"turns right", 20, {.steer = 1}, 1, {14, 20}, {60, 100}},
        {"turns left", 20, {.steer = -1}, 1, {14, 20}, {-100, -60}},
        {"does not spin at top speed", 70, {.throttle = 1, .steer = 1}, 2, {65, 70}, {15, 25}},
    };
    // Each manoeuvre gets a fresh scene, so none inherits speed or heading. The range for
    // coasting, about 26 m/s after 2 s from 30, amounts to a loss of some 2 m/s each second.
    for (const auto& manoeuvre : cases) {
        SCOPED_TRACE(manoeuvre.name);
        Start();
        Launch(manoeuvre.startSpeed);
        Drive(manoeuvre.seconds, manoeuvre.pedals);
        EXPECT_THAT(Speed(), IsIn(manoeuvre.speed));
        EXPECT_THAT(Heading(), IsIn(manoeuvre.heading));
        EXPECT_GT(Root().Up().y, 0.99f);
    }
}

TEST_F(Driving, RestsOnTheLevelHoldsOnASlopeAndSlidesOnASteepOne) {
    const struct {
        Vec3 tilt;
        float handbrake;
        Span way;
    } cases[] = {
        {{0, 0, 0}, 0, {0, 0.001f}}, {{25, 0, 0}, 1, {0, 0.01f}},  {{0, 0, 25}, 0, {0, 0.01f}},
        {{35, 0, 0}, 1, {0.5f, 50}}, {{0, 0, 35}, 0, {0.15f, 50}},
    };
    for (const auto& [tilt, handbrake, way] : cases) {
        SCOPED_TRACE(fmt::format("pitched by {}, banked by {}", tilt.x, tilt.z));
        Start(tilt);
        const Vec3 start = Root().Position();
        // Keeps the greatest distance rather than the last, so a car that creeps away and comes
        // back is noticed too. Slopes of 25 degrees must hold and those of 35 must slide, pitched
        // with the handbrake on and banked with it off.
        float furthest = 0.0f;
        Drive(3, {.handbrake = handbrake},
              [&] { furthest = std::max(furthest, glm::distance(start, Root().Position())); });
        EXPECT_THAT(furthest, IsIn(way));
    }
}

TEST_F(Driving, DriftsOnTheHandbrakeAndRecovers) {
    Start();
    Launch(35);
    Drive(0.8f, {.throttle = 1, .steer = 1, .handbrake = 1});
    EXPECT_THAT(Slide(), IsIn(Span{15, 60}));
    // Letting go of wheel and handbrake has to be enough: the slide must fall from at least 15
    // degrees to below 1 in 1.5 s without any counter-steering.
    Drive(1.5f, {.throttle = 1});
    EXPECT_LT(Slide(), 1.0f);
    EXPECT_GT(Speed(), 20.0f);
}

TEST_F(Driving, CrossesSeamsAtTopSpeedWithoutABump) {
    // The slab is 1 m thick and centred at -0.5, so its top is flush with the plain, and its edges
    // lie at z = 55 and z = 85. At 70 m/s the 2 s cover about 140 m, across both edges and several
    // seams of the mesh.
    Start({}, R"({"name": "Slab", "position": [0, -0.5, 70],
                  "components": {"BoxCollider": {"size": [20, 1, 30]}}},)");
    const float height = Root().Position().y;
    Launch(70);
    Drive(2, {.throttle = 1}, [&] {
        EXPECT_NEAR(Root().Position().y, height, 0.001f);
        EXPECT_LT(glm::length(Chassis().AngularVelocity()), 0.002f);
    });
}

TEST_F(Driving, JumpsWithTheThrottleHeldAndReportsOneTakeOffAndOneLanding) {
    Start({}, R"({"name": "Ramp", "position": [0, 2, 30], "components":
                  {"MeshCollider": {"mesh": {"type": "WedgeMesh", "size": [12, 4, 20]}}}},)");
    std::string events;
    // Subscribed after Start, so the settling of the car is not logged. The exact comparison below
    // would show a bounce as a second "off " or "down".
    Car().VehicleEvents.OnTakeOff.Subscribe(&Car(), [&] { events += "off "; });
    Car().VehicleEvents.OnGrounded.Subscribe(&Car(), [&] { events += "down"; });
    float airSeconds = 0.0f;
    Launch(50);
    Drive(5, {.throttle = 1}, [&] {
        if (!Car().vehicleIsGrounded) airSeconds += Time::PhysicsStep;
        EXPECT_GT(Root().Up().y, 0.9f);
    });
    EXPECT_EQ(events, "off down");
    EXPECT_THAT(airSeconds, IsIn(Span{2, 3}));
    EXPECT_GT(Speed(), 55.0f);
    EXPECT_NEAR(Heading(), 0.0f, 2.0f);
}

TEST_F(Driving, NitroCarriesItWellPastItsTopSpeed) {
    Start();
    Launch(70);
    Root().Get<Mirel::Utility::ZarkoNitroBoost>()->ActivateBoost(2);
    Drive(2, {.throttle = 1});
    // The boost lifts the car from 70 to at least 82 m/s; once it is over, the throttle alone must
    // let it sink back towards 70.
    EXPECT_THAT(Speed(), IsIn(Span{82, 92}));
    Drive(6, {.throttle = 1});
    EXPECT_THAT(Speed(), IsIn(Span{69, 75}));
}

TEST_F(Driving, NeverPassesThroughTheRoadOrAWall) {
    // Turning the plane by -90 degrees about x stands it upright at z = 100, as a wall with no
    // thickness.
    Start({}, R"({"name": "Wall", "position": [0, 0, 100], "rotation": [-90, 0, 0], "components":
                  {"MeshCollider": {"mesh": {"type": "PlaneMesh", "size": [200, 200]}}}},)");
    // The fixed seed makes every run throw the car in the same ways.
    RandomStream random(1);
    const auto throwCar = [&](const Vec3& from, const Vec3& angles, const Vec3& velocity) {
        Root().SetPositionAndRotation(from, FromEuler(angles));
        Chassis().SetVelocity(velocity);
        // The throw before may have left the car spinning, so the spin is cleared along with
        // position and velocity.
        Chassis().SetAngularVelocity({});
        Drive(0.4f, {}, [&] {
            // Leaves 15 cm for the hull to sink in during the impact. Checked after every step, so
            // passing through and coming back fails too.
            EXPECT_GT(Hull().min.y, -0.15f);
            EXPECT_LT(Hull().max.z, 100.15f);
        });
    };
    for (int i = 0; i < 20; ++i) {
        const Vec3 angles{random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)};
        // The first two throws are exactly upright and exactly upside down, the rest at random
        // angles. At 60 m/s down from 3 to 5 m the car hits the road within a tenth of a second.
        throwCar({0, random.Range(3, 5), 0}, i < 2 ? Vec3(0, 0, 180 * i) : angles, {0, -60, 30});
        throwCar({0, 0.8f, random.Range(90, 95)}, {0, 9 * i, 0}, {0, 0, 120});
    }
}

TEST_F(Driving, ATapOfTheKeyAtSpeedChangesLaneAndRunsStraightWithoutRocking) {
    Start();
    Root().Get<Corvane::InputManager_ZDK>()->SetEnabled(true);
    game.Hold(Control::Up);
    Launch(50);
    const Vec3 start = Root().Position();
    const auto sideways = [&] { return Root().Position().x - start.x; };
    // Negative when the right side is the lower one, that is, when the car leans to the right.
    const auto roll = [&] { return std::asin(Root().Right().y) * DegreesPerRadian; };

    game.Hold(Control::Right);
    game.RunFor(0.5f);
    game.Release(Control::Right);
    // Time from which the car has not turned by more than 0.5 degrees a second since, with 0 for
    // "still turning". Any later turn resets it, so a car that never settles ends at 0 and misses
    // the range below.
    float steadyFrom = 0.0f;
    float steadyOffset = 0.0f;
    int rollSwings = 0;
    bool leansRight = roll() < 0.0f;
    for (float seconds = 0.5f; seconds < 3.0f; seconds += Time::PhysicsStep) {
        game.Step();
        const bool turns = std::abs(Chassis().AngularVelocity().y) * DegreesPerRadian > 0.5f;
        if (turns)
            steadyFrom = 0.0f;
        else if (steadyFrom == 0.0f)
            steadyFrom = seconds, steadyOffset = sideways();
        // Counts a change of side only beyond 0.3 degrees, so that tiny wobbles around level do
        // not add up as rocking.
        if (std::abs(roll()) > 0.3f && (roll() < 0.0f) != leansRight) ++rollSwings, leansRight = !leansRight;
    }
    EXPECT_THAT(steadyFrom, IsIn(Span{0.5f, 2.0f})) << "seconds until it runs straight";
    EXPECT_THAT(steadyOffset, IsIn(Span{1, 4})) << "metres to the right by then";
    EXPECT_LE(rollSwings, 1);
    EXPECT_GT(Speed(), 45.0f);
}

TEST_F(Driving, StaysOnItsWheelsAgainstALowWall) {
    const struct {
        float height;
        float speed;
        float heading;
    } cases[] = {{0.3f, 40, 20}, {0.6f, 20, 5}, {1, 70, 30}, {1.3f, 60, 30}, {1.3f, 70, 30}, {1.3f, 70, 45}};
    for (const auto& [height, speed, heading] : cases) {
        SCOPED_TRACE(fmt::format("{} m high, at {} m/s and {} degrees", height, speed, heading));
        // Centred at half its height, the wall stands on the ground, with its near face at x = 5.5
        // and running from z = 0 to z = 300.
        Start({}, fmt::format(R"({{"name": "Wall", "position": [6, {}, 150],
                                  "components": {{"BoxCollider": {{"size": [1, {}, 300]}}}}}},)",
                              height / 2, height));
        // Has to come before Launch, which takes its direction from the nose.
        Root().SetRotation(FromEuler({0, heading, 0}));
        Launch(speed);
        float lowestUp = 1.0f;
        Drive(4, {.throttle = 1, .steer = 0.3f}, [&] { lowestUp = std::min(lowestUp, Root().Up().y); });
        // An up vector with y = 0.7 means a lean of about 45 degrees. That much is allowed in
        // passing; by the end it must be within about 18 degrees.
        EXPECT_GT(lowestUp, 0.7f) << "leant over";
        EXPECT_GT(Root().Up().y, 0.95f);
    }
}

TEST_F(Driving, TheSameInputsGiveTheSameRunToTheBit) {
    const auto run = [&] {
        Start({}, R"({"name": "Wall", "position": [12, 0, 40], "rotation": [0, -20, 0],
                      "components": {"BoxCollider": {"size": [1, 9, 90]}}},)");
        std::vector<Pose> poses;
        const auto record = [&] { poses.push_back(Root().WorldPose()); };
        Launch(50);
        Drive(2, {.throttle = 1, .steer = 0.5f}, record);
        Drive(1, {.steer = -1, .handbrake = 1}, record);
        return poses;
    };
    const std::vector<Pose> first = run();
    // Compares the number of poses and every pose exactly, with no tolerance. State left over from
    // the run before, in the scene or in the game, would show up here.
    EXPECT_TRUE(run() == first) << "after reloading the scene";
    game.Restart();
    EXPECT_TRUE(run() == first) << "after restarting the game";
}

TEST_F(Driving, AStepAllocatesNothing) {
    Start();
    Launch(25);
    // Steers right before the count starts, so that whatever is allocated on first use is already
    // there.
    Drive(0.5f, {.steer = 1});
    const auto step = [&] { Drive(0.5f, {.steer = -1}); };
    EXPECT_EQ(Testing::CountAllocations(step), 0);
}

}  // namespace
