/*
 * Turns the vehicle's steering and acceleration inputs into spin while it is off the ground. Each
 * physics step adds to an air timer, and the inputs take effect once it reaches airControlDelay.
 */
#include "game/vehicle/aids/air_control.h"

#include <cmath>

#include "engine/scene/game_time.h"

using namespace Engine;

namespace Corvane {

void AirControl::Describe(Type<AirControl>& type) {
    type.Needs<Body>();
    type.Needs<HalvexVehicleController>();
    type.Heading("General Settings");
    type.Field("airControlDelay", &AirControl::airControlDelay);
    type.Heading("Roll Settings (A/D)");
    type.Field("enableRoll", &AirControl::enableRoll);
    type.Field("rollForce", &AirControl::rollForce);
    type.Heading("Pitch Settings (W/S)");
    type.Field("enablePitch", &AirControl::enablePitch);
    type.Field("pitchForce", &AirControl::pitchForce);
}

void AirControl::OnCreated() {
    rb = Object().Get<Body>();
    vehicleController = Object().Get<HalvexVehicleController>();
}

void AirControl::OnPhysicsStep() {
    if (!vehicleController) return;
    if (vehicleController->vehicleIsGrounded) {
        // Any grounded step starts the delay over, so with the default a hop shorter than 0.5
        // seconds gives no control.
        airTimeCounter = 0.0f;
        return;
    }
    airTimeCounter += Time::PhysicsStep;
    if (airTimeCounter >= airControlDelay) {
        ApplyAirControl(vehicleController->steerInput, vehicleController->accelerationInput);
    }
}

void AirControl::ApplyAirControl(float steerInput, float accelInput) {
    // Inputs of 0.1 or less in either direction are ignored. Steering of 0.5 at the default
    // rollForce gives 0.5 * 10 = 5 radians per second squared.
    if (enableRoll && std::abs(steerInput) > 0.1f) {
        rb->AddAngularAcceleration(-Object().Forward() * steerInput * rollForce);
    }
    if (enablePitch && std::abs(accelInput) > 0.1f) {
        rb->AddAngularAcceleration(Object().Right() * accelInput * pitchForce);
    }
}

}  // namespace Corvane
