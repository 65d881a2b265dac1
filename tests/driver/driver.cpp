#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/game_time.h"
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
constexpr float TapSeconds = 0.15f;    ///< A steering key is held for a share of each tap this long.
constexpr float LeanSeconds = 0.5f;    ///< How long into a flight it holds the steering over.
/// Where it brakes before a gap, in metres: the ramp up to a gap is 55 to 70 m long.
constexpr float BrakesFrom = 140.0f;
constexpr float BrakesTo = 90.0f;

}  // namespace

Driver::Driver(Braking braking, Habit habit, float side)
    : braking_(braking),
      habit_(habit),
      line_(side),
      car_(World::Find<Corvane::HalvexVehicleController>()),
      distance_(line_.Road().NearestDistance(car_->Object().Position())) {
    PlanSpeeds();
    const auto road = line_.Road().RoadWithin({0.0f, line_.Road().Length()});
    for (std::size_t i = 0; i + 1 < road.size(); ++i) gaps_.push_back(road[i].to);
}

void Driver::Drive() {
    Follow();
    Report(Wanted());
}

void Driver::LetGo() {
    for (const Control control :
         {Control::PadStickRight, Control::PadStickLeft, Control::PadRightTrigger, Control::PadLeftTrigger,
          Control::Up, Control::Down, Control::Left, Control::Right})
        Input::Current().Report(control, 0.0f);
}

void Driver::Follow() {
    constexpr float Lost = 30.0f;  // Metres from where it was on the road: put elsewhere, as by a respawn.
    const Vec3 position = car_->Object().Position();
    const Pose road = line_.Road().PoseAt(distance_);
    if (glm::distance(position, road.position) > Lost) {
        distance_ = line_.Road().NearestDistance(position);
        if (habit_ == Habit::TapsTheKeys) {
            for (const Control key : {Control::Up, Control::Down, Control::Left, Control::Right})
                Input::Current().Report(key, 0.0f);
        }
        braking_ = Braking::ForBends;
        habit_ = Habit::Smooth;
        if (line_.Side() != 0.0f) {
            line_ = RacingLine();
            PlanSpeeds();
        }
    } else
        distance_ += glm::dot(position - road.position, road.rotation * Axis::Forward);
}

Driver::Controls Driver::Wanted() {
    // In the air the stick would roll the car, while the throttle tips its nose along the flight.
    if (!car_->vehicleIsGrounded) {
        if (airborne_ == 0.0f) lean_ = -lean_;
        airborne_ += Time::Delta();
        const bool leans = habit_ == Habit::LandsCrooked && airborne_ < LeanSeconds;
        return {leans ? lean_ : 0.0f, false};
    }
    airborne_ = 0.0f;
    const float speed = car_->localVehicleVelocity.z;
    const bool forBend = braking_ == Braking::ForBends && speed > SafeSpeed();
    return {Steering(speed), forBend || (habit_ == Habit::BrakesBeforeJumps && IsBeforeAJump())};
}

void Driver::Report(const Controls& controls) const {
    Input& input = Input::Current();
    if (habit_ != Habit::TapsTheKeys) {
        input.Report(Control::PadStickRight, controls.steer);
        input.Report(Control::PadStickLeft, -controls.steer);
        input.Report(Control::PadRightTrigger, controls.brakes ? 0.0f : 1.0f);
        input.Report(Control::PadLeftTrigger, controls.brakes ? 1.0f : 0.0f);
        return;
    }
    const float share = std::min(std::abs(controls.steer), 1.0f);
    const bool steers = std::fmod(Time::Now(), double{TapSeconds}) < share * TapSeconds;
    input.Report(Control::Right, steers && controls.steer > 0.0f ? 1.0f : 0.0f);
    input.Report(Control::Left, steers && controls.steer < 0.0f ? 1.0f : 0.0f);
    input.Report(Control::Up, controls.brakes ? 0.0f : 1.0f);
    input.Report(Control::Down, controls.brakes ? 1.0f : 0.0f);
}

void Driver::PlanSpeeds() {
    cornering_.clear();
    for (float at = 0.0f; at < line_.Road().Length(); at += SampleSpacing)
        cornering_.push_back(CorneringSpeed(line_.CurvatureAt(at)));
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

bool Driver::IsBeforeAJump() const {
    return std::ranges::any_of(
        gaps_, [&](float gap) { return distance_ > gap - BrakesFrom && distance_ < gap - BrakesTo; });
}

}  // namespace Testing
