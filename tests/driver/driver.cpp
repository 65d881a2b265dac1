#include "driver/driver.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float SampleSpacing = 20.0f;  ///< Metres.
constexpr std::size_t SamplesAhead = 8;
constexpr float Grip = 25.0f;          ///< m/s² that it dares to ask of the tyres in a bend.
constexpr float Deceleration = 18.0f;  ///< m/s² when it brakes.
constexpr float LockMargin = 0.8f;     ///< The share of full lock that it dares to use in a bend.

}  // namespace

Driver::Driver(Braking braking)
    : braking_(braking),
      car_(World::Find<Corvane::HalvexVehicleController>()),
      distance_(line_.Road().NearestDistance(car_->Object().Position())) {
    for (float at = 0.0f; at < line_.Road().Length(); at += SampleSpacing)
        cornering_.push_back(CorneringSpeed(line_.CurvatureAt(at)));
}

void Driver::Drive() {
    constexpr float Lost = 30.0f;  // Metres from where it was on the road: put elsewhere, as by a respawn.
    const Vec3 position = car_->Object().Position();
    const Pose road = line_.Road().PoseAt(distance_);
    if (glm::distance(position, road.position) > Lost)
        distance_ = line_.Road().NearestDistance(position);
    else
        distance_ += glm::dot(position - road.position, road.rotation * Axis::Forward);

    // In the air the stick would roll the car, while the throttle tips its nose along the flight.
    const float speed = car_->localVehicleVelocity.z;
    const float steer = car_->vehicleIsGrounded ? Steering(speed) : 0.0f;
    const bool brakes = braking_ == Braking::ForBends && car_->vehicleIsGrounded && speed > SafeSpeed();

    Input& pad = Input::Current();
    pad.Report(Control::PadStickRight, steer);
    pad.Report(Control::PadStickLeft, -steer);
    pad.Report(Control::PadRightTrigger, brakes ? 0.0f : 1.0f);
    pad.Report(Control::PadLeftTrigger, brakes ? 1.0f : 0.0f);
}

// Steers onto the circle that leads to a point some way ahead.
float Driver::Steering(float speed) const {
    const float lookAhead = 8.0f + 0.33f * std::abs(speed);
    const Vec3 aim =
        car_->Object().ToLocalDirection(line_.PointAt(distance_ + lookAhead) - car_->Object().Position());
    const float curvature = 2.0f * aim.x / (aim.x * aim.x + aim.z * aim.z);
    return std::atan(car_->wheelBase * curvature) * DegreesPerRadian / std::max(LockAngle(speed), 1e-3f);
}

// The car steers less the faster it goes, so a bend is taken no faster than its lock still follows it.
float Driver::CorneringSpeed(float curvature) const {
    // No car on the road goes twice its top speed, so a bend that allows more is as good as straight.
    const float limit = std::min(std::sqrt(Grip / std::max(curvature, 1e-5f)), 2.0f * car_->MaxSpeed);
    float speed = 0.0f;
    while (speed < limit && LockCurvature(speed + 1.0f) * LockMargin > curvature) speed += 1.0f;
    return std::min(speed, limit);
}

float Driver::LockAngle(float speed) const {
    return car_->MaxTurnAngle * car_->turnCurve.Evaluate(speed / car_->MaxSpeed);
}

float Driver::LockCurvature(float speed) const {
    return std::tan(LockAngle(speed) / DegreesPerRadian) / car_->wheelBase;
}

float Driver::SafeSpeed() const {
    const auto here = static_cast<std::size_t>(std::max(0, FloorToInt(distance_ / SampleSpacing)));
    float squared = 1e6f;
    for (std::size_t i = here; i < std::min(here + SamplesAhead, cornering_.size()); ++i) {
        const float room = std::max(0.0f, static_cast<float>(i) * SampleSpacing - distance_);
        squared = std::min(squared, cornering_[i] * cornering_[i] + 2.0f * Deceleration * room);
    }
    return std::sqrt(squared);
}

}  // namespace Testing
