#include "game/race/track/respawn_script.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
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
/// Degrees from level: no road is steeper, where a wall or the side of a kerb is.
constexpr float SteepestRoad = 35.0f;
/// Metres above and below the snapshot in which the road under it is looked for.
constexpr float RoadAbove = 1.0f;
constexpr float RoadBelow = 20.0f;

Routine OnePhysicsStep() {
    co_await NextPhysicsStep();
}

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
                                    bool isBoosting, float nitroTimer, float nitroDuration) {
    initialPosition = newPosition;
    initialRotation = newRotation;
    initialLinearVelocity = newLinearVelocity;
    initialAngularVelocity = newAngularVelocity;
    initialNitroBoosting = isBoosting;
    initialNitroTimer = nitroTimer;
    initialNitroDuration = nitroDuration;
    wasInTheAir = vehicle && !vehicle->vehicleIsGrounded;
    Log::Info("Respawn point updated to: ({:.2f}, {:.2f}, {:.2f})", newPosition.x, newPosition.y,
              newPosition.z);
}

Routine RespawnScript::RespawnRoutine() {
    isRespawning = true;
    ++respawnCount;
    const bool wasKinematic = rb && rb->IsKinematic();
    if (rb) rb->SetKinematic(true);
    const Placement placement = PlaceFromSnapshot();
    Object().SetPositionAndRotation(placement.position, placement.rotation);

    co_await GameSeconds(respawnDelay);

    if (rb) {
        rb->SetKinematic(wasKinematic);
        rb->SetVelocity(placement.linearVelocity);
        rb->SetAngularVelocity(placement.angularVelocity);
    }
    if (nitroBoost) RestoreNitro();
    isRespawning = false;
    releaseStep = StartRoutine(OnePhysicsStep());
}

// A snapshot taken in the air, or tilted too far, would put the car back on its nose or its tail at full
// speed, to tumble into a death zone and be put back the same way for ever. Such a car is set on its
// wheels on the road under the snapshot instead, facing the way through the checkpoint that took it, with
// the speed that it had that way and no spin: the spin and the sideways throw of a bounce are what would
// send it off again.
RespawnScript::Placement RespawnScript::PlaceFromSnapshot() const {
    const Placement snapshot{initialPosition, initialRotation, initialLinearVelocity, initialAngularVelocity};
    if (!vehicle || vehicle->Wheels.empty() || !vehicle->Wheels.front()) return snapshot;
    const SceneObject* checkpoint = CheckpointNear(initialPosition);
    auto road = RoadUnder(initialPosition);
    if (!road && checkpoint) road = RoadUnder(checkpoint->Position());  // Thrown over a wall or a kerb.
    if (!road) return snapshot;
    if (!wasInTheAir && Angle(initialRotation * Axis::Up, road->normal) <= RecoverableTilt) return snapshot;

    Vec3 way = checkpoint ? Normalized(ProjectOnPlane(checkpoint->Forward(), road->normal)) : Vec3();
    if (way == Vec3()) way = Normalized(ProjectOnPlane(initialLinearVelocity, road->normal));
    if (glm::dot(way, initialLinearVelocity) < 0.0f) way = -way;
    const float speed = glm::dot(initialLinearVelocity, way);
    const float standingHeight = vehicle->wheelRadius - vehicle->Wheels.front()->LocalPosition().y;
    return {road->point + road->normal * standingHeight, LookRotation(way, road->normal), way * speed, {}};
}

std::optional<CastHit> RespawnScript::RoadUnder(const Vec3& point) const {
    auto hit = Physics::Raycast(point + Axis::Up * RoadAbove, -Axis::Up, RoadAbove + RoadBelow,
                                vehicle->drivableLayers);
    if (hit && Angle(hit->normal, Axis::Up) > SteepestRoad) hit.reset();
    return hit;
}

// The one that took the snapshot: a checkpoint stands across the road, facing along it.
const SceneObject* RespawnScript::CheckpointNear(const Vec3& point) {
    constexpr float Reach = 30.0f;  // Metres: farther off, a checkpoint is not the one.
    const SceneObject* nearest = nullptr;
    float distance = Reach;
    for (const auto& checkpoint : World::FindAll<Checkpoint>()) {
        const float to = glm::distance(checkpoint->Object().Position(), point);
        if (to >= distance) continue;
        distance = to;
        nearest = &checkpoint->Object();
    }
    return nearest;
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
