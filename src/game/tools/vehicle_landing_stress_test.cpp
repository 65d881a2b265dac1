/*
 * Drops the car again and again with random tilt and speed, and counts the landings that go wrong.
 * StartTest starts TestRoutine, which for each drop has LaunchFrom place and launch the car and
 * WatchDrop follow it, with IsClipped and LandingFault as judges. A drop ends in one of two
 * counters, from which LogSummary gives the verdict. OnFirstFrame must have found the car's body
 * before a test can start. The start pose is shared by the run and the save and load commands.
 */
#include "game/tools/vehicle_landing_stress_test.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/scene/game_time.h"
#include "game/tools/collision_reporter.h"
#include "game/tools/kilometres_an_hour.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace {

// Seconds of physics time from the launch, settling included. If they run out after a touchdown
// without a fault, the drop still counts as a success.
constexpr float DropTimeLimit = 10.0f;
constexpr float SlowestJudgedSpeed = 1.0f;  ///< m/s; below it a direction means nothing.
constexpr float FlippedCosine = 0.5f;       ///< The car's up is within 60 degrees of straight down.

// Leaves out the vertical part, so that falling or bouncing does not count as a turn.
Vec3 LevelDirection(const Vec3& vector) {
    return Normalized(ProjectOnPlane(vector, Axis::Up));
}

std::string VectorText(const Vec3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

}  // namespace

void VehicleLandingStressTest::Describe(Type<VehicleLandingStressTest>& type) {
    using Self = VehicleLandingStressTest;
    type.Heading("Target Vehicle");
    type.Field("vehicle", &Self::vehicle);
    type.Heading("Test Configuration");
    type.Field("numberOfTests", &Self::numberOfTests).Tooltip("How many times to run the test");
    type.Field("dropHeight", &Self::dropHeight).Tooltip("Height to drop the car from");
    type.Field("extraDownwardVelocity", &Self::extraDownwardVelocity)
        .Tooltip("Extra downward velocity to apply on launch");
    type.Field("settleTime", &Self::settleTime).Tooltip("Time to wait between tests for physics to settle");
    type.Heading("Randomization");
    type.Field("minSpeedKmh", &Self::minSpeedKmh);
    type.Field("maxSpeedKmh", &Self::maxSpeedKmh);
    type.Field("maxPitchAngle", &Self::maxPitchAngle).Tooltip("Random tilt angle (Pitch)");
    type.Field("maxRollAngle", &Self::maxRollAngle).Tooltip("Random roll angle");
    type.Heading("Failure Criteria");
    type.Field("groundFailThreshold", &Self::groundFailThreshold)
        .Tooltip("If the car goes below this Y value, it counts as a clip/fail");
    type.Field("minRetainedSpeedRatio", &Self::minRetainedSpeedRatio)
        .Range(0, 1)
        .Tooltip("Fail if speed drops below this percentage of launch speed (e.g. 0.1 = 10%)");
    type.Field("maxDeviationAngle", &Self::maxDeviationAngle)
        .Tooltip("Fail if direction changes by more than this angle (degrees)");
    type.Field("failOnFlip", &Self::failOnFlip).Tooltip("Fail if the car flips upside down");
    type.Heading("Fast Testing");
    type.Field("fastSimulation", &Self::fastSimulation).Tooltip("Run simulation at high speed?");
    type.Field("simulationSpeed", &Self::simulationSpeed).Range(1, 100);
    type.Command("Run Stress Test", &Self::StartTest);
    type.Command("Save Current Position & Rotation", &Self::SaveCurrentState);
    type.Command("Load Saved Position & Rotation", &Self::LoadSavedState);
}

// The pose found here serves as the start until SaveCurrentState replaces it.
void VehicleLandingStressTest::OnFirstFrame() {
    if (!vehicle) return;
    SceneObject& car = vehicle->Object();
    rb = car.Get<Body>();
    carCollider = car.GetInChildren<Collider>();
    collisionReporter = car.GetOrAdd<CollisionReporter>();
    startPosition = car.Position();
    startRotation = car.Rotation();
}

void VehicleLandingStressTest::StartTest() {
    // The body is looked up on the first frame, so it is missing as long as the game has not run,
    // even with a vehicle assigned.
    if (!vehicle || !rb) {
        Log::Error("The vehicle or its physics body is not assigned. The test needs the game to be running.");
    } else if (run.IsRunning()) {
        Log::Warning("A stress test is already running.");
    } else {
        run = StartRoutine(TestRoutine());
    }
}

void VehicleLandingStressTest::SaveCurrentState() {
    if (!vehicle) return;
    startPosition = vehicle->Object().Position();
    startRotation = vehicle->Object().Rotation();
    Log::Info("Saved Start State: {} | {}", VectorText(startPosition), VectorText(ToEuler(startRotation)));
}

void VehicleLandingStressTest::LoadSavedState() {
    if (!vehicle || !rb) return;
    PlaceAtRest(startPosition, startRotation);
    Log::Info("Loaded Saved State.");
}

Routine VehicleLandingStressTest::TestRoutine() {
    // Remembered so that the end of the run puts back the scale that was set before, whatever it
    // was.
    const float timeScale = Time::Scale();
    if (fastSimulation) Time::SetScale(simulationSpeed);
    successCount = failCount = 0;
    Log::Info("<color=cyan>Starting Stress Test: {} iterations.</color>", numberOfTests);

    // A copy, so saving another pose during the run moves neither the drops still to come nor the
    // place where the car ends up.
    const Pose origin{startPosition, startRotation};
    // Awaiting each drop keeps them one after another: the next launch happens after the last
    // verdict.
    for (int i = 0; i < numberOfTests; ++i) co_await WatchDrop(i + 1, LaunchFrom(origin));

    Time::SetScale(timeScale);
    LogSummary();
    PlaceAtRest(origin.position, origin.rotation);
}

// Keeps the heading of the start pose and replaces its pitch and roll with random ones, so a tilt
// in the saved pose has no effect on the drops.
VehicleLandingStressTest::Launch VehicleLandingStressTest::LaunchFrom(const Pose& origin) {
    if (collisionReporter) collisionReporter->Reset();
    const float pitch = Random::Range(-maxPitchAngle, maxPitchAngle);
    const float roll = Random::Range(-maxRollAngle, maxRollAngle);
    PlaceAtRest(origin.position + Axis::Up * dropHeight,
                FromEuler({pitch, ToEuler(origin.rotation).y, roll}));

    const float speed = FromKilometresAnHour(Random::Range(minSpeedKmh, maxSpeedKmh));
    // Read after the car is placed, so the launch follows the random pitch and not the saved pose.
    const Vec3 forward = vehicle->Object().Forward();
    // Has to come after PlaceAtRest, which would wipe the velocity out.
    rb->SetVelocity(forward * speed - Axis::Up * extraDownwardVelocity);
    // The speed leaves out extraDownwardVelocity, so the share to be retained is measured against
    // the forward launch alone.
    return {speed, LevelDirection(forward)};
}

// The launch is taken by value, so the routine holds its own copy across its waits.
Routine VehicleLandingStressTest::WatchDrop(int number, Launch launch) {
    std::optional<float> sinceTouchdown;
    // One pass for each physics step, so a faster time scale shortens the wait but not the
    // simulated time that a drop gets.
    for (float timer = 0.0f; timer < DropTimeLimit; timer += Time::PhysicsStep) {
        if (IsClipped()) co_return Fail(number, "Car clipped through ground.");

        // Until a step has passed, the flag still speaks of where the car stood before it was lifted.
        if (!sinceTouchdown && timer > 0.0f && vehicle->vehicleIsGrounded) sinceTouchdown = 0.0f;
        // Once started, the clock runs on even if the car bounces off the ground again, and the
        // car is judged in the air too. The fault test comes before the settle test, so a fault in
        // the last step still fails the drop.
        if (sinceTouchdown) {
            *sinceTouchdown += Time::PhysicsStep;
            if (const auto fault = LandingFault(launch)) co_return Fail(number, *fault);
            if (*sinceTouchdown >= settleTime) break;
        }
        co_await NextPhysicsStep();
    }
    if (!sinceTouchdown) co_return Fail(number, "Car never landed (Timeout).");
    ++successCount;
}

bool VehicleLandingStressTest::IsClipped() const {
    // The lowest level of the collider's world bounds counts, so one corner below the threshold is
    // enough. Without a collider the object's own position has to do.
    return (carCollider ? carCollider->WorldBounds().min : vehicle->Object().Position()).y <
           groundFailThreshold;
}

std::optional<std::string_view> VehicleLandingStressTest::LandingFault(const Launch& launch) const {
    const float speed = glm::length(rb->Velocity());
    // The whole velocity counts, vertical part included. Launched at 100 km/h, or 27.78 m/s, with
    // a ratio of 0.1, the car fails below 2.78 m/s.
    if (speed < launch.speed * minRetainedSpeedRatio) return "Car got stuck! Speed dropped too low.";
    if (speed > SlowestJudgedSpeed &&
        Angle(LevelDirection(rb->Velocity()), launch.direction) > maxDeviationAngle) {
        return "Car changed direction abruptly.";
    }
    // Rolled by 130 degrees, the car's up has a y of about -0.64, and 0.64 is over the limit;
    // rolled by 90 degrees it has 0, and lying on its side passes.
    if (failOnFlip && -vehicle->Object().Up().y > FlippedCosine) return "Car flipped over.";
    return std::nullopt;
}

// Returns void, so that `co_return Fail(...)` can count, log and end the drop in one statement.
void VehicleLandingStressTest::Fail(int number, std::string_view reason) {
    ++failCount;
    Log::Error("Test {} FAILED: {}", number, reason);
}

void VehicleLandingStressTest::LogSummary() {
    // A single failed drop fails the whole run, however many landed well.
    lastTestPassed = failCount == 0;
    if (lastTestPassed) {
        Log::Info("<color=green><b>UNIT TEST PASSED</b></color> ({}/{} successful landings)", successCount,
                  numberOfTests);
    } else {
        Log::Error("<color=red><b>UNIT TEST FAILED</b></color> ({} failures detected)", failCount);
    }
}

// Leaves the body non-kinematic whatever it was before, so that it moves freely from the new pose.
// Needs both the vehicle and its body, which the callers check beforehand.
void VehicleLandingStressTest::PlaceAtRest(const Vec3& position, const Quat& rotation) {
    rb->SetKinematic(true);  // Which also takes its velocities.
    vehicle->Object().SetPositionAndRotation(position, rotation);
    rb->SetKinematic(false);
}
