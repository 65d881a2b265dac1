/*
 * Stops the car in two stages when the race-finished event arrives: both velocities are cut at
 * once, then tweens ease what is left to zero. After that the body is made kinematic, and the
 * physics step makes it so again whenever something else has undone it. The event has no effect
 * unless OnFirstFrame found both the vehicle and its body.
 */
#include "game/race/finish/race_finish_car_freezer.h"

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/race/game_manager.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace {

/// Takes one of the body's two velocities to zero.
Tween EaseToRest(Body& body, const Vec3& (Body::*get)() const, void (Body::*set)(const Vec3&),
                 float seconds) {
    // Binding the body to the member pointers gives the tween a plain getter and setter, so one
    // helper serves both linear and angular velocity.
    return Tween::To(body, std::bind_front(get, &body), std::bind_front(set, &body), Vec3(), seconds)
        .WithEase(Ease::OutQuad);
}

}  // namespace

void RaceFinishCarFreezer::Describe(Type<RaceFinishCarFreezer>& type) {
    type.Heading("Settings");
    type.Field("initialSpeedFactor", &RaceFinishCarFreezer::initialSpeedFactor)
        .Range(0.0f, 1.0f)
        .Tooltip("Immediate speed reduction when race finishes (0.2 = 20% of original speed).");
    type.Field("freezeDuration", &RaceFinishCarFreezer::freezeDuration)
        .Tooltip("Time in seconds to go from the reduced speed to a complete stop.");
    type.Heading("References");
    type.Field("vehicleController", &RaceFinishCarFreezer::vehicleController);
}

void RaceFinishCarFreezer::OnFirstFrame() {
    if (const auto race = GameManager::Instance())
        race->OnRaceFinished.Subscribe(this, &RaceFinishCarFreezer::OnRaceFinished);
    if (!vehicleController) vehicleController = World::Find<Corvane::HalvexVehicleController>();
    if (vehicleController) carRb = vehicleController->Object().Get<Body>();
}

void RaceFinishCarFreezer::OnRaceFinished() {
    if (!vehicleController || !carRb) return;
    // The controller is switched off before the velocities are touched.
    vehicleController->SetEnabled(false);

    Body& body = *carRb;
    // With the default factor a speed of 50 drops to 10 at once and then eases to 0 over
    // freezeDuration.
    body.SetVelocity(body.Velocity() * initialSpeedFactor);
    body.SetAngularVelocity(body.AngularVelocity() * initialSpeedFactor);
    // Gravity would otherwise keep adding downward speed while the tween takes the velocity to
    // zero.
    body.useGravity = false;

    EaseToRest(body, &Body::Velocity, &Body::SetVelocity, freezeDuration);
    // Both tweens last equally long, so one completion callback is enough for the pair.
    EaseToRest(body, &Body::AngularVelocity, &Body::SetAngularVelocity, freezeDuration)
        .OnComplete(this, [this] {
            isFrozen = true;
            HoldStill();
        });
}

// A respawn that held the car when the freeze came lets it go as it found it, moving: it is held again
// here, before the step moves it.
void RaceFinishCarFreezer::OnPhysicsStep() {
    if (isFrozen) HoldStill();
}

void RaceFinishCarFreezer::HoldStill() {
    // The test means that the body is only written to when it has been let go, not on every step.
    if (carRb && !carRb->IsKinematic()) carRb->SetKinematic(true);
}
