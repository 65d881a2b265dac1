/*
 * Takes over the view at the finish by activating a camera, raising its priority and moving it
 * round the target. A camera with an OrbitalBody is driven through the orbit's horizontal axis,
 * first by an eased sweep and then by an endless turn. One without is moved directly by
 * SweepByHand, which ends after effectDuration. The race-finished event and the editor command
 * both enter through PlayCinematic.
 */
#include "game/race/finish/race_finish_cinematic.h"

#include "engine/core/log.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/orbital_body.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/race/game_manager.h"
#include "game/race/player_tag.h"

using namespace Engine;

namespace {

constexpr int FinishPriority = 100;
constexpr float FullTurn = 360.0f;

}  // namespace

void RaceFinishCinematic::Describe(Type<RaceFinishCinematic>& type) {
    type.Heading("References");
    type.Field("finishCamera", &RaceFinishCinematic::finishCamera);
    type.Field("targetToOrbit", &RaceFinishCinematic::targetToOrbit);
    type.Heading("Settings");
    type.Field("effectDuration", &RaceFinishCinematic::effectDuration);
    type.Field("orbitSpeed", &RaceFinishCinematic::orbitSpeed);
    type.Field("heightOffset", &RaceFinishCinematic::heightOffset);
    type.Field("radius", &RaceFinishCinematic::radius);
    type.Heading("Noise & Idle");
    type.Field("noiseAmplitude", &RaceFinishCinematic::noiseAmplitude);
    type.Field("noiseFrequency", &RaceFinishCinematic::noiseFrequency);
    type.Field("idleRotationSpeed", &RaceFinishCinematic::idleRotationSpeed);
    type.Command("Play Cinematic", &RaceFinishCinematic::PlayCinematic);
}

void RaceFinishCinematic::OnFirstFrame() {
    // Kept inactive until PlayCinematic activates it.
    if (finishCamera) finishCamera->Object().SetActive(false);
    if (const auto race = GameManager::Instance())
        race->OnRaceFinished.Subscribe(this, &RaceFinishCinematic::PlayCinematic);
}

void RaceFinishCinematic::PlayCinematic() {
    if (!finishCamera) return;
    // A target set in the scene wins. The tag is looked up only now, so a player created after the
    // first frame is still found.
    if (!targetToOrbit) targetToOrbit = World::FindTagged(PlayerTag);

    SceneObject& camera = finishCamera->Object();
    const auto orbit = camera.Get<OrbitalBody>();
    if (!orbit)
        Log::Warning("RaceFinishCinematic: The finish camera needs an OrbitalBody to orbit correctly.");
    // SweepByHand reads the target's position at once, so it cannot start without one; the orbit
    // sweep does not read the target itself.
    if (!orbit && !targetToOrbit) return;

    camera.SetActive(true);
    finishCamera->priority = FinishPriority;
    finishCamera->follow = finishCamera->lookAt = targetToOrbit;
    if (const auto noise = camera.Get<CameraNoise>()) {
        noise->amplitudeGain = noiseAmplitude;
        noise->frequencyGain = noiseFrequency;
    }
    orbit ? SweepOrbit(*orbit) : SweepByHand();
}

void RaceFinishCinematic::SweepOrbit(OrbitalBody& orbit) {
    // Starting from 0 makes the tween to 360 exactly one turn. Over the default 3 seconds that
    // averages 120 degrees a second, slower at both ends.
    orbit.horizontalAxisValue = 0.0f;
    orbit.followOffset = Offset();
    Tween::To(orbit, &OrbitalBody::horizontalAxisValue, FullTurn, effectDuration)
        .WithEase(Ease::InOutSine)
        .OnComplete(this, [this, &orbit] { KeepCircling(orbit); });
}

void RaceFinishCinematic::KeepCircling(OrbitalBody& orbit) const {
    // This also protects the division below, where the speed gives the time of one turn: 360 / 15
    // = 24 seconds by default.
    if (idleRotationSpeed <= 0.0f) return;
    // Each loop goes on from where the last one ended, 360 to 720 to 1080, so the camera does not
    // jump back. Linear easing keeps the speed even across the joins.
    Tween::To(orbit, &OrbitalBody::horizontalAxisValue, orbit.horizontalAxisValue + FullTurn,
              FullTurn / idleRotationSpeed)
        .WithEase(Ease::Linear)
        .Looping(Loop::Incremental);
}

void RaceFinishCinematic::SweepByHand() {
    // Sets the starting point, which is (0, 10, -5) from the target by default; the rotation below
    // then carries the camera round from there.
    finishCamera->Object().SetPosition(targetToOrbit->Position() + Offset());
    finishCamera->Object().LookAt(targetToOrbit->Position());
    Tween::Run(*this, effectDuration, [this](float) {
        // Checked on each update, because the camera or the target may go away before the tween
        // ends.
        if (!finishCamera || !targetToOrbit) return;
        // Scaling by the frame time makes the speed independent of the frame rate. By default 90
        // degrees a second for 3 seconds covers 270 degrees.
        finishCamera->Object().RotateAround(targetToOrbit->Position(), Axis::Up, orbitSpeed * Time::Delta());
        finishCamera->Object().LookAt(targetToOrbit->Position());
    });
}
