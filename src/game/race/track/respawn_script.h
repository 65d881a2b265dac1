#pragma once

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
class Checkpoint;

/// On the player's car: keeps one snapshot of it, and puts it back there, moving as it was.
///
/// So that no snapshot can lead to the same fall twice, a snapshot that a checkpoint took is given back as
/// it was taken only on the first release since the car reached that checkpoint, and only if the car can
/// land from it. Every other release sets the car still on its wheels in the middle of the road through
/// that checkpoint, facing through it.
class RespawnScript : public Engine::Component {
public:
    static void Describe(Engine::Type<RespawnScript>& type);

    /// Does nothing, and is not counted, while a respawn runs.
    void Respawn();

    /// `takenBy` is the checkpoint that takes the snapshot; without one, it is given back as it is taken.
    void SetRespawnPoint(const Engine::Vec3& newPosition, const Engine::Quat& newRotation,
                         const Engine::Vec3& newLinearVelocity, const Engine::Vec3& newAngularVelocity,
                         bool isBoosting, float nitroTimer, float nitroDuration,
                         Engine::Ref<Checkpoint> takenBy = {});

    int RespawnCount() const { return respawnCount; }

    /// From a respawn's start to the release. The car is held still meanwhile, and a checkpoint that it is
    /// put inside sees no entry, then or on its release.
    bool IsRespawning() const { return isRespawning; }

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
    Placement NextPlacement() const;
    bool CanLand(const Engine::Vec3& roadNormal) const;
    Placement StillOnTheRoad(const Engine::CastHit& road) const;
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
    Engine::Ref<Checkpoint> snapshotTakenBy;  ///< Empty for the start.
    bool wasGrounded = false;                 ///< On two wheels or more, when the snapshot was taken.
    int releasesFromCheckpoint = 0;           ///< Since the car reached the one that took the snapshot.
    bool isRespawning = false;
    int respawnCount = 0;
};
