#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace Engine {
class Body;
}
namespace Mirel::Utility {
class ZarkoNitroBoost;
}
namespace Corvane {
class HalvexVehicleController;
}

/// On the player's car: keeps one snapshot of it, and puts it back there, moving as it was.
class RespawnScript : public Engine::Component {
public:
    static void Describe(Engine::Type<RespawnScript>& type);

    /// Does nothing, and is not counted, while a respawn runs.
    void Respawn();

    void SetRespawnPoint(const Engine::Vec3& newPosition, const Engine::Quat& newRotation,
                         const Engine::Vec3& newLinearVelocity, const Engine::Vec3& newAngularVelocity,
                         bool isBoosting, float nitroTimer, float nitroDuration);

    int RespawnCount() const { return respawnCount; }

    /// From a respawn's start through the physics step after the release: the car has not driven to
    /// wherever it is then.
    bool IsBeingPlaced() const { return isRespawning || releaseStep.IsRunning(); }

    void OnEdited() override;

    float respawnDelay = 1.0f;  ///< Seconds of game time.
    Engine::Ref<Mirel::Utility::ZarkoNitroBoost> nitroBoost;

private:
    /// Where and how the car is let go.
    struct Placement {
        Engine::Vec3 position;
        Engine::Quat rotation;
        Engine::Vec3 linearVelocity;
        Engine::Vec3 angularVelocity;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Routine RespawnRoutine();
    Placement PlaceFromSnapshot() const;
    std::optional<Engine::CastHit> RoadUnder(const Engine::Vec3& point) const;
    static const Engine::SceneObject* CheckpointNear(const Engine::Vec3& point);
    void RestoreNitro();

    Engine::Vec3 initialPosition;
    Engine::Quat initialRotation;
    Engine::Vec3 initialLinearVelocity;
    Engine::Vec3 initialAngularVelocity;
    bool initialNitroBoosting = false;
    float initialNitroTimer = 0.0f;
    float initialNitroDuration = 0.0f;
    Engine::Ref<Engine::Body> rb;
    Engine::Ref<Corvane::HalvexVehicleController> vehicle;
    bool wasInTheAir = false;  ///< When the snapshot was taken.
    bool isRespawning = false;
    int respawnCount = 0;
    Engine::RunningRoutine releaseStep;
};
