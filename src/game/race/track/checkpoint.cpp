/*
 * Turns a car's entry into the volume into a new respawn snapshot, and finds the road there for
 * later releases. The trigger handler hands RespawnScript the car's state together with this
 * checkpoint, which RespawnScript keeps and later asks for RoadThrough when it picks a placement.
 */
#include "game/race/track/checkpoint.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/gizmos.h"
#include "engine/scene/world.h"
#include "game/race/track/respawn_script.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;

void Checkpoint::Describe(Type<Checkpoint>& type) {
    type.Field("oneTimeUse", &Checkpoint::oneTimeUse)
        .Tooltip("If true, the checkpoint will only activate once.");
}

void Checkpoint::OnTriggerEntered(Collider& other) {
    if (oneTimeUse && hasBeenActivated) return;

    // The collider may sit on a child of the car, so the search goes up from it. Anything else
    // that enters does not use up a one-time checkpoint.
    const auto respawn = other.Object().GetInParents<RespawnScript>();
    if (!respawn) return;

    const SceneObject& car = respawn->Object();
    const auto body = car.Get<Body>();
    const auto boost = World::Find<Mirel::Utility::ZarkoNitroBoost>();
    respawn->SetRespawnPoint(car.Position(), car.Rotation(), body ? body->Velocity() : Vec3(),
                             body ? body->AngularVelocity() : Vec3(), boost && boost->IsBoosting(),
                             boost ? boost->GetRemainingTime() : 0.0f,
                             boost ? boost->GetTotalDuration() : 0.0f, this);
    hasBeenActivated = true;
    Log::Info("Checkpoint activated: {}", Object().name);
}

std::optional<CastHit> Checkpoint::RoadThrough(LayerMask drivable) const {
    // With a volume 4 m high whose top is at y = 10, the ray runs 8 m, from 10 down to 2.
    const Bounds bounds = Object().Get<Collider>()->WorldBounds();
    const Vec3 top{bounds.Centre().x, bounds.max.y, bounds.Centre().z};
    return Physics::Raycast(top, -Axis::Up, 2.0f * bounds.Size().y, drivable);
}

void Checkpoint::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.pose = Object().WorldPose();
    gizmos.color = Colors::Green.WithAlpha(0.5f);
    gizmos.Box({}, Vec3(1.0f));
    gizmos.WireBox({}, Vec3(1.0f));
    // Shows the way that a car set still on the road will face.
    gizmos.color = Colors::Blue;
    gizmos.Line({}, Axis::Forward * 2.0f);
}
