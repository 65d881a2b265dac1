/*
 * Takes the driver's inputs and runs the car's physics step. Motion is measured and the front
 * wheels are steered first; then each wheel casts for the road and adds its spring force. Only
 * when all four are done can the car count as grounded or airborne and the load be shared. Side
 * friction comes last because it needs both results.
 */
#include "game/vehicle/controller/halvex_vehicle_controller.h"

#include "engine/core/log.h"
#include "game/vehicle/skids/wheel_skid.h"

using namespace Engine;

namespace Corvane {

void HalvexVehicleController::ProvideInputs(float _accelerationInput, float _steerInput,
                                            float _handbrakeInput) {
    accelerationInput = CanDrive && CanAccelerate ? _accelerationInput : 0.0f;
    steerInput = CanDrive ? _steerInput : 0.0f;
    // A car that may not drive gets the full handbrake, so it is held rather than left to roll.
    handbrakeInput = CanDrive ? _handbrakeInput : 1.0f;
}

void HalvexVehicleController::SetGroundedProperty(bool grounded) {
    // The state starts as false, so a car placed on the road raises OnGrounded in its first step,
    // while one that starts in the air raises nothing until it lands.
    if (grounded == tempGroundedProperty) return;
    tempGroundedProperty = grounded;
    if (grounded) {
        Log::Info("Grounded");
        VehicleEvents.OnGrounded.Raise();
    } else {
        Log::Info("Take off");
        VehicleEvents.OnTakeOff.Raise();
    }
}

void HalvexVehicleController::OnPhysicsStep() {
    const SceneObject& car = Object();
    localVehicleVelocity = car.ToLocalDirection(rb->Velocity());
    // Projecting drops the motion along the car's up axis, so falling does not count as drift.
    // Rolling straight backwards gives 180 degrees.
    driftAngle = Angle(car.Forward(), ProjectOnPlane(rb->Velocity(), car.Up()));
    AckermannSteering(steerInput);

    // A wheel that misses the road leaves its entry untouched, so last step's force would
    // otherwise enter the shared load.
    suspensionForce.fill(0.0f);
    for (std::size_t i = 0; i < WheelCount; ++i) StepWheel(i);
    vehicleIsGrounded = NumberOfGroundedWheels >= 2;
    ShareLoadEvenly();

    vehicleIsGrounded ? StepOnGround() : StepInAir();
    for (std::size_t i = 0; i < WheelCount; ++i) {
        AddLateralFriction_2(HardPoints.at(i)->Position(), *Wheels.at(i), wheelHits[i], vehicleIsGrounded,
                             GripFactor(i), suspensionForce[i], i);
    }

    // Cleared only after the grounded test, ready for StepWheel to count again in the next step.
    NumberOfGroundedWheels = 0;
    SetGroundedProperty(vehicleIsGrounded);
}

// The wheels would otherwise go on smoking and squealing as they did in the last step.
void HalvexVehicleController::OnDisabled() {
    for (const auto& skid : wheelSkids) {
        // Set-up that stopped early leaves some of these empty.
        if (skid) skid->skidTotal = 0.0f;
    }
}

void HalvexVehicleController::StepWheel(std::size_t index) {
    const SceneObject& hardPoint = *HardPoints.at(index);
    const bool grounded = AddSuspensionForce_2(hardPoint.Position(), index);
    if (grounded) ++NumberOfGroundedWheels;

    const CastHit& hit = wheelHits[index];
    // Has to come before the copy below, since it updates skidTotal.
    tireVisual(*Wheels.at(index), hardPoint, hit.distance, grounded, index);

    Corvane::WheelSkid& skid = *wheelSkids[index];
    skid.skidTotal = skidTotal[index];
    skid.skidPoint = hit.point;
    skid.normal = hit.normal;
}

void HalvexVehicleController::StepOnGround() {
    AddAcceleration(accelerationInput);
    AddRollingResistance();
    brakeLogic(handbrakeInput);
    bodyAnimation();
    MoveCentreOfMass(CentreOfMass_ground);
    rb->angularDamping = 1.0f;
    // Multiplying by the mass makes DownForce an acceleration, the same for light and heavy cars.
    rb->AddForce(-Object().Up() * DownForce * rb->mass);
}

void HalvexVehicleController::StepInAir() {
    MoveCentreOfMass(CenterOfMass_air->LocalPosition());
    rb->angularDamping = airAngularDrag;
}

void HalvexVehicleController::MoveCentreOfMass(const Vec3& centre) {
    if (!Approximately(rb->CentreOfMass(), centre)) rb->SetCentreOfMass(centre);
}

}  // namespace Corvane
