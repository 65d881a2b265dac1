/*
 * Registers the fields of Boost for a derived type T, split so that T can slip its own fields in
 * between. NitroBoost, for one, calls the four functions in the order they stand here and adds
 * activationMode, its durations and its input fields in the gaps. The order of the calls is the
 * order of registration, so headings and fields must stay in step.
 */
#pragma once

#include "game/vehicle/boost/boost.h"

// The fields of Boost, in runs between which each kind of boost can list its own.
namespace Mirel::Utility::BoostFields {

template <class T>
void DescribeVehicleAndType(Engine::Type<T>& type) {
    type.Heading("Vehicle Settings");
    // Required because ApplyBoost uses the body unchecked. The controller below is optional, since
    // SetUp searches for one.
    type.Field("vehicleRigidbody", &Boost::vehicleRigidbody).Required();
    type.Field("vehicleController", &Boost::vehicleController).Tooltip("Assign the vehicle controller here.");
    type.Heading("Boost Settings");
    type.Field("boostType", &Boost::boostType).Tooltip("Select the type of boost.");
}

template <class T>
void DescribeForce(Engine::Type<T>& type) {
    type.Field("boostDirection", &Boost::boostDirection).Tooltip("Select the direction of the boost.");
    // Read only when the direction is Custom; the other directions ignore it.
    type.Field("customBoostDirection", &Boost::customBoostDirection)
        .Tooltip("Custom boost direction if BoostDirection.Custom is selected.");
    type.Field("boostPower", &Boost::boostPower).Tooltip("The amount of force to apply for the boost.");
}

template <class T>
void DescribeLimits(Engine::Type<T>& type) {
    type.Field("maxSpeed", &Boost::maxSpeed)
        .Tooltip("Maximum speed limit for the boost. Set to 0 to ignore.");
    // Within this range the multiplier can weaken the push but not raise it: 0 cuts it off above
    // maxSpeed and 1 leaves it whole.
    type.Field("overSpeedBoostMultiplier", &Boost::overSpeedBoostMultiplier)
        .Range(0, 1)
        .Tooltip("Multiplier applied to boost power when speed is above Max Speed.");
    type.Field("allowBoostInAir", &Boost::allowBoostInAir)
        .Tooltip("If enabled, boost can be used while the vehicle is in the air.");
}

// T must have a member named boostEvents of its own, because Boost declares the event type but no
// such member. This lets a derived type register a larger set, as NitroBoost does with its
// cooldown events.
template <class T>
void DescribeCurveAndEffects(Engine::Type<T>& type) {
    type.Field("boostCurve", &Boost::boostCurve)
        .Tooltip("Custom boost scaling curve (applies only if BoostType.CustomCurve is selected).");
    type.Heading("Visual and Audio Settings");
    type.Field("nitroVfx", &Boost::nitroVfx);
    type.Field("boostStartClip", &Boost::boostStartClip).Tooltip("Boost start audio.");
    type.Field("boostLoopClip", &Boost::boostLoopClip).Tooltip("Boost loop audio.");
    type.Field("boostEndClip", &Boost::boostEndClip).Tooltip("Boost end audio.");
    type.Heading("Boost Events");
    type.Field("boostEvents", &T::boostEvents).Tooltip("All boost-related events.");
}

}  // namespace Mirel::Utility::BoostFields
