/*
 * Describes the controller to the engine: its tunable fields under headings, its events, its
 * running state and one command. Each helper handles one group, and Describe calls them in turn.
 * The members are the same ones the physics step reads, so a value changed here takes effect there
 * without any copying, except for measurements made once during set-up.
 */
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

using Car = HalvexVehicleController;

void DescribeSuspension(Type<Car>& type) {
    type.Heading("Suspension");
    type.Field("springForce", &Car::springForce);
    type.Field("springDamper", &Car::springDamper);
    type.Field("drivableLayers", &Car::drivableLayers);
}

void DescribeStats(Type<Car>& type) {
    type.Heading("Car Stats");
    type.Field("MaxSpeed", &Car::MaxSpeed);
    type.Field("Acceleration", &Car::Acceleration);
    type.Field("AccelerationCurve", &Car::AccelerationCurve).Required();
    // Starts as a flat line at 1, which leaves the throttle unscaled on slopes; the other curves
    // have no such default and are marked Required.
    type.Field("InclineAccelerationCurve", &Car::InclineAccelerationCurve)
        .Tooltip("Curve for acceleration adjustment based on incline angle");
    type.Field("MaxTurnAngle", &Car::MaxTurnAngle);
    type.Field("turnCurve", &Car::turnCurve).Required();
    type.Field("brakeAcceleration", &Car::brakeAcceleration);
    type.Field("RollingResistance", &Car::RollingResistance);
    type.Field("driftFactor", &Car::driftFactor);
    // GripFactor compares this with an unsigned angle, so one limit serves slides to both sides.
    // At 0 the rear wheels would never lose grip.
    type.Field("maxDriftAngle", &Car::maxDriftAngle).Range(0, 90);
    type.Field("FrictionCoefficient", &Car::FrictionCoefficient);
    type.Field("slopeSlideAngle", &Car::slopeSlideAngle);
    type.Field("perWheelSlide", &Car::perWheelSlide);
    type.Field("sideFrictionCurve", &Car::sideFrictionCurve).Required();
    type.Field("forwardFrictionCurve", &Car::forwardFrictionCurve).Required();
    type.Field("CenterOfMass_air", &Car::CenterOfMass_air).Required();
    type.Field("AutoCounterSteer", &Car::AutoCounterSteer);
    type.Field("DownForce", &Car::DownForce);
    type.Field("airAngularDrag", &Car::airAngularDrag);
}

void DescribeVisuals(Type<Car>& type) {
    type.Heading("Visuals");
    type.Field("VehicleBody", &Car::VehicleBody).Required();
    // Both tilts are limits in degrees, applied in either direction; 0 keeps the body level on
    // that axis.
    type.Field("forwardBodyTilt", &Car::forwardBodyTilt).Range(0, 10);
    type.Field("sidewaysBodyTilt", &Car::sidewaysBodyTilt).Range(0, 10);
    type.Field("WheelSkid", &Car::WheelSkid).Required();
    type.Field("SkidMarkController", &Car::SkidMarkController).Required();
    type.Field("wheelRadius", &Car::wheelRadius);
    type.Field("maxWheelTravel", &Car::maxWheelTravel);
    type.Field("skidmarkWidth", &Car::skidmarkWidth);
    type.Field("HardPoints", &Car::HardPoints).Required();
    // SetUpProblem further demands exactly four entries here and in HardPoints, in the wheel order
    // the class gives.
    type.Field("Wheels", &Car::Wheels).Required();
}

// Values the car works with while running. OnCreated measures rearTrack and wheelBase and sets
// CanDrive and CanAccelerate to true, whatever they held before. vehicleScale is an input instead:
// it sets the spring margin, 0.1 m at a scale of 1.
void DescribeState(Type<Car>& type) {
    type.Field("steerInput", &Car::steerInput).Hidden();
    type.Field("accelerationInput", &Car::accelerationInput).Hidden();
    type.Field("handbrakeInput", &Car::handbrakeInput).Hidden();
    type.Field("rearTrack", &Car::rearTrack).Hidden();
    type.Field("wheelBase", &Car::wheelBase).Hidden();
    type.Field("ackermennLeftAngle", &Car::ackermennLeftAngle).Hidden();
    type.Field("ackermennRightAngle", &Car::ackermennRightAngle).Hidden();
    type.Field("localVehicleVelocity", &Car::localVehicleVelocity).Hidden();
    type.Field("vehicleIsGrounded", &Car::vehicleIsGrounded).Hidden();
    type.Field("CanDrive", &Car::CanDrive).Hidden();
    type.Field("CanAccelerate", &Car::CanAccelerate).Hidden();
    type.Field("vehicleScale", &Car::vehicleScale).Hidden();
}

}  // namespace

// SetGroundedProperty raises OnTakeOff and OnGrounded, and only when the state changes.
void Car::Vehicle_Events::Describe(Type<Vehicle_Events>& type) {
    type.Field("OnTakeOff", &Vehicle_Events::OnTakeOff);
    type.Field("OnGrounded", &Vehicle_Events::OnGrounded);
    type.Field("OnGearChange", &Vehicle_Events::OnGearChange);
}

void Car::Describe(Type<Car>& type) {
    DescribeSuspension(type);
    DescribeStats(type);
    DescribeVisuals(type);
    type.Heading("Events");
    type.Field("VehicleEvents", &Car::VehicleEvents);
    DescribeState(type);
    // Replaces the whole AccelerationCurve, so keys drawn by hand are lost.
    type.Command("Adjust Accele Curve By Gears", &Car::AdjustAccelerationCurveByGears);
}

}  // namespace Corvane
