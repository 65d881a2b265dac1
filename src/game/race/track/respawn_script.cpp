#include "game/race/track/respawn_script.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/player/editor_extensions.h"
#include "game/race/track/checkpoint.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;
using Mirel::Utility::ZarkoNitroBoost;

namespace {

/// Degrees from the road's normal past which the wheels of one side no longer reach it, so that the car
/// rides on two: its 0.5 m of spring travel across its 1.68 m track, with a little to spare.
constexpr float RecoverableTilt = 15.0f;

}  // namespace

void RespawnScript::Describe(Type<RespawnScript>& type) {
    type.Field("respawnDelay", &RespawnScript::respawnDelay)
        .Tooltip("Time in seconds to wait at the respawn point before releasing physics.");
    type.Heading("Nitro State (Read Only)");
    type.Field("initialNitroBoosting", &RespawnScript::initialNitroBoosting).ReadOnly();
    type.Field("initialNitroTimer", &RespawnScript::initialNitroTimer).ReadOnly();
    type.Field("initialNitroDuration", &RespawnScript::initialNitroDuration).ReadOnly();
    type.Heading("References");
    type.Field("nitroBoost", &RespawnScript::nitroBoost);
    type.Callable("Respawn", &RespawnScript::Respawn);
}

void RespawnScript::OnEdited() {
    EditorExtensions::AssignIfNull(*this, nitroBoost);
}

void RespawnScript::OnFirstFrame() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();

    rb = Object().Get<Body>();
    vehicle = Object().Get<Corvane::HalvexVehicleController>();
    if (rb) {
        initialLinearVelocity = rb->Velocity();
        initialAngularVelocity = rb->AngularVelocity();
    }

    if (!nitroBoost) nitroBoost = Object().Get<ZarkoNitroBoost>();
    if (nitroBoost) {
        initialNitroBoosting = nitroBoost->IsBoosting();
        initialNitroTimer = nitroBoost->GetRemainingTime();
        initialNitroDuration = nitroBoost->GetTotalDuration();
    }
}

void RespawnScript::OnFrame() {
    if (Input::WasPressed(Control::R)) Respawn();
}

void RespawnScript::Respawn() {
    if (!isRespawning) StartRoutine(RespawnRoutine());
}

void RespawnScript::SetRespawnPoint(const Vec3& newPosition, const Quat& newRotation,
                                    const Vec3& newLinearVelocity, const Vec3& newAngularVelocity,
                                    bool isBoosting, float nitroTimer, float nitroDuration,
                                    Ref<Checkpoint> takenBy) {
    initialPosition = newPosition;
    initialRotation = newRotation;
    initialLinearVelocity = newLinearVelocity;
    initialAngularVelocity = newAngularVelocity;
    initialNitroBoosting = isBoosting;
    initialNitroTimer = nitroTimer;
    initialNitroDuration = nitroDuration;
    // Crossed again, as by a car that turned back through it, the same checkpoint gives no fresh start.
    if (takenBy != snapshotTakenBy) releasesFromCheckpoint = 0;
    snapshotTakenBy = takenBy;
    wasGrounded = vehicle && vehicle->vehicleIsGrounded;
    Log::Info("Respawn point updated to: ({:.2f}, {:.2f}, {:.2f})", newPosition.x, newPosition.y,
              newPosition.z);
}

Routine RespawnScript::RespawnRoutine() {
    isRespawning = true;
    ++respawnCount;
    const bool wasKinematic = rb && rb->IsKinematic();
    if (rb) rb->SetKinematic(true);
    const Placement placement = NextPlacement();
    ++releasesFromCheckpoint;
    Object().SetPositionAndRotation(placement.position, placement.rotation);

    co_await GameSeconds(respawnDelay);

    if (rb) {
        rb->SetKinematic(wasKinematic);
        rb->SetVelocity(placement.linearVelocity);
        rb->SetAngularVelocity(placement.angularVelocity);
    }
    if (nitroBoost) RestoreNitro();
    isRespawning = false;
}

// Given back as it was taken, a snapshot that led to a fall leads to the same fall again, and the player is
// stuck there until a restart: a car that crossed the checkpoint at the road's edge heading off it, turned,
// sliding, reversing or nosed into a wall, and one in the air or on two wheels, which can only land on its
// nose, tail or roof. So a snapshot is given back only on the first release since its checkpoint was
// reached, and only if the car can land from it. Any other release sets the car still on the road through
// the checkpoint, from where every level can be finished.
RespawnScript::Placement RespawnScript::NextPlacement() const {
    const Placement asTaken{initialPosition, initialRotation, initialLinearVelocity, initialAngularVelocity};
    if (!snapshotTakenBy || !vehicle) return asTaken;  // The start, where the car stood still; or no wheels.
    const auto road = snapshotTakenBy->RoadThrough(vehicle->drivableLayers);
    if (!road) {
        Log::Warning("RespawnScript: No road runs through {}; the car is put back as it crossed it.",
                     snapshotTakenBy->Object().Path());
        return asTaken;
    }
    if (releasesFromCheckpoint == 0 && CanLand(road->normal)) return asTaken;
    return StillOnTheRoad(*road);
}

bool RespawnScript::CanLand(const Vec3& roadNormal) const {
    return wasGrounded && Angle(initialRotation * Axis::Up, roadNormal) <= RecoverableTilt;
}

// Facing the checkpoint's own way, whichever way the car was going: a car put back reversing at speed, or
// turned, would go where the snapshot went.
RespawnScript::Placement RespawnScript::StillOnTheRoad(const CastHit& road) const {
    const Vec3 way = ProjectOnPlane(snapshotTakenBy->Object().Forward(), road.normal);
    return {road.point + road.normal * vehicle->StandingHeight(), LookRotation(way, road.normal), {}, {}};
}

void RespawnScript::RestoreNitro() {
    if (initialNitroBoosting && initialNitroTimer > 0.0f) {
        nitroBoost->RestoreState(true, initialNitroTimer, initialNitroDuration);
    } else {
        nitroBoost->RestoreState(false, 0.0f, 0.0f);
    }
    Log::Info("Nitro restored - Boosting: {}, Timer: {}, Duration: {}",
              initialNitroBoosting ? "True" : "False", initialNitroTimer, initialNitroDuration);
}
