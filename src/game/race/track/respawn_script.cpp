#include "game/race/track/respawn_script.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/player/editor_extensions.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;
using Mirel::Utility::ZarkoNitroBoost;

namespace {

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
    Log::Info("Respawn point updated to: ({:.2f}, {:.2f}, {:.2f})", newPosition.x, newPosition.y,
              newPosition.z);
}

Routine RespawnScript::RespawnRoutine() {
    isRespawning = true;
    ++respawnCount;
    const bool wasKinematic = rb && rb->IsKinematic();
    if (rb) rb->SetKinematic(true);
    Object().SetPositionAndRotation(initialPosition, initialRotation);

    co_await GameSeconds(respawnDelay);

    if (rb) {
        rb->SetKinematic(wasKinematic);
        rb->SetVelocity(initialLinearVelocity);
        rb->SetAngularVelocity(initialAngularVelocity);
    }
    if (nitroBoost) RestoreNitro();
    isRespawning = false;
    releaseStep = StartRoutine(OnePhysicsStep());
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
