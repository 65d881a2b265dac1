/*
 * Carries out a boost whose timing is decided by the derived class. SetUp must run first, since it
 * provides the audio source and the subscriptions that BeginBoost and EndBoost rely on. Between
 * those two calls, the derived class calls ApplyBoost for each physics step that should push. The
 * isBoosting flag makes repeated begin or end calls harmless.
 */
#include "game/vehicle/boost/boost.h"

#include <algorithm>

using namespace Engine;
using Corvane::HalvexVehicleController;

namespace Mirel::Utility {

void Boost::BoostEvents::Describe(Type<BoostEvents>& type) {
    type.Field("OnBoostStartEvent", &BoostEvents::OnBoostStartEvent)
        .Tooltip("Event triggered when the boost starts.");
    type.Field("OnBoostEndEvent", &BoostEvents::OnBoostEndEvent)
        .Tooltip("Event triggered when the boost ends.");
}

void Boost::SetUp(const BoostEvents& events) {
    // The audio source doubles as the mark that setup is done; a second pass would subscribe the
    // handlers twice.
    if (audioSource) return;
    audioSource = Object().GetOrAdd<AudioSource>();
    audioSource->spatialBlend = 1.0f;

    if (!vehicleController) vehicleController = Object().Get<HalvexVehicleController>();
    // A controller on this object is preferred to one beside the body. If neither exists,
    // ApplyBoost skips its grounded check and pushes in the air too.
    if (!vehicleController && vehicleRigidbody) {
        vehicleController = vehicleRigidbody->Object().Get<HalvexVehicleController>();
    }

    ShowEffect(false);
    // The handlers keep a reference to `events`, so it must live as long as the subscriptions. A
    // member of the derived component, such as NitroBoost::boostEvents, does.
    OnBoostStart.Subscribe(this, [this, &events] {
        ShowEffect(true);
        events.OnBoostStartEvent.Raise();
    });
    OnBoostEnd.Subscribe(this, [this, &events] {
        ShowEffect(false);
        events.OnBoostEndEvent.Raise();
    });
}

void Boost::BeginBoost() {
    if (isBoosting) return;
    isBoosting = true;
    OnBoostStart.Raise();
    PlayBoostStartAudio();
    PlayBoostLoopAudio();
}

void Boost::EndBoost() {
    if (!isBoosting) return;
    isBoosting = false;
    // The flag is already cleared here, so handlers that ask IsBoosting get false.
    OnBoostEnd.Raise();
    StopBoostLoopAudio();
    PlayBoostEndAudio();
}

void Boost::ApplyBoost(float powerFactor) {
    if (!allowBoostInAir && vehicleController && !vehicleController->vehicleIsGrounded) return;

    float power = boostPower * powerFactor;
    // At the defaults and a factor of 1, a car at 100 m/s or more gets 1000 * 0.5 = 500 N. The
    // speed is thus not capped, only pushed less, and a maxSpeed of 0 turns the test off.
    if (maxSpeed > 0.0f && glm::length(vehicleRigidbody->Velocity()) >= maxSpeed)
        power *= overSpeedBoostMultiplier;
    vehicleRigidbody->AddForce(Direction() * power);
}

Vec3 Boost::Direction() const {
    switch (boostDirection) {
        case BoostDirection::Forward: return Object().Forward();
        case BoostDirection::Backward: return -Object().Forward();
        case BoostDirection::Custom: return Object().Rotation() * customBoostDirection;
        case BoostDirection::Velocity: {
            const Vec3 velocity = vehicleRigidbody->Velocity();
            // Downward speed is dropped so that a falling car is not pushed towards the ground:
            // (3, -2, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8).
            return Normalized({velocity.x, std::max(velocity.y, 0.0f), velocity.z});
        }
    }
    // Reached only with a value outside the enum, as every case above returns.
    return Axis::Forward;
}

void Boost::ShowEffect(bool shown) {
    if (nitroVfx) nitroVfx->SetActive(shown);
}

void Boost::PlayBoostStartAudio() {
    if (boostStartClip) audioSource->PlayOneShot(boostStartClip);
}

void Boost::PlayBoostLoopAudio() {
    // A start handler may have ended the boost already; the loop must not begin then, as nothing
    // would stop it.
    if (!isBoosting || !boostLoopClip) return;
    audioSource->clip = boostLoopClip;
    audioSource->loop = true;
    audioSource->Play();
}

void Boost::StopBoostLoopAudio() {
    audioSource->loop = false;
    audioSource->Stop();
}

void Boost::PlayBoostEndAudio() {
    if (boostEndClip) audioSource->PlayOneShot(boostEndClip);
}

}  // namespace Mirel::Utility
