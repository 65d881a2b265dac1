#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Body;
}
namespace Corvane {
class HalvexVehicleController;
}
class CollisionReporter;

/// Drops the car again and again, at speed and askew, and judges each landing. Times are simulated seconds.
class VehicleLandingStressTest : public Engine::Component {
public:
    static void Describe(Engine::Type<VehicleLandingStressTest>& type);

    /// Needs the game to be running. Refused while a run is under way.
    void StartTest();
    void SaveCurrentState();
    void LoadSavedState();

    bool LastTestPassed() const { return lastTestPassed; }

    Engine::Ref<Corvane::HalvexVehicleController> vehicle;
    int numberOfTests = 50;
    float dropHeight = 5.0f;             ///< Metres.
    float extraDownwardVelocity = 0.0f;  ///< m/s.
    float settleTime = 3.0f;             ///< How long a landing has to hold.
    float minSpeedKmh = 100.0f;
    float maxSpeedKmh = 200.0f;
    float maxPitchAngle = 15.0f;
    float maxRollAngle = 15.0f;
    float groundFailThreshold = -1.0f;  ///< A height in the world.
    float minRetainedSpeedRatio = 0.1f;
    float maxDeviationAngle = 45.0f;
    bool failOnFlip = true;
    bool fastSimulation = true;
    float simulationSpeed = 20.0f;

private:
    struct Launch {
        float speed;             ///< m/s.
        Engine::Vec3 direction;  ///< Level.
    };

    void OnFirstFrame() override;

    Engine::Routine TestRoutine();
    Launch LaunchFrom(const Engine::Pose& origin);
    Engine::Routine WatchDrop(int number, Launch launch);
    bool IsClipped() const;
    /// Nothing while the landing holds.
    std::optional<std::string_view> LandingFault(const Launch& launch) const;
    void Fail(int number, std::string_view reason);
    void LogSummary();
    void PlaceAtRest(const Engine::Vec3& position, const Engine::Quat& rotation);

    Engine::Ref<Engine::Body> rb;
    Engine::Ref<Engine::Collider> carCollider;
    Engine::Ref<CollisionReporter> collisionReporter;
    Engine::Vec3 startPosition;
    Engine::Quat startRotation;
    int successCount = 0;
    int failCount = 0;
    bool lastTestPassed = false;
    Engine::RunningRoutine run;
};
