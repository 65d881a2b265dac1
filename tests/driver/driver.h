#pragma once

#include "driver/racing_line.h"
#include "engine/core/ref.h"

namespace Corvane {
class HalvexVehicleController;
}

namespace Testing {

/// Drives the running level as a player does: it looks, and works the stick and the triggers, or the keys.
class Driver {
public:
    /// Whether it slows for what lies ahead, or keeps the throttle down as the first level taught.
    enum class Braking { ForBends, Never };

    /// A newcomer's way with the controls.
    enum class Habit {
        Smooth,             ///< The stick and the triggers, as far as each is wanted.
        TapsTheKeys,        ///< The arrow keys, steering in taps.
        BrakesBeforeJumps,  ///< Brakes on the way to each ramp, and so jumps slower.
        LandsCrooked,       ///< Holds the steering over through each flight, which rolls the car.
    };

    /// Takes the car from wherever on the road it stands, and again wherever a respawn puts it. Away from
    /// obstacles and pickups it keeps to the right of the middle by `side` of the way to the edge. Once put
    /// back by a respawn, it drives on with care: smoothly, braking for bends, and down the middle.
    explicit Driver(Braking braking = Braking::ForBends, Habit habit = Habit::Smooth, float side = 0.0f);

    /// Sets the controls for the next frame.
    void Drive();

    /// Lets go of every control that it works.
    static void LetGo();

    /// Metres along the route.
    float Distance() const { return distance_; }
    const Engine::Route& Road() const { return line_.Road(); }

private:
    struct Controls {
        float steer;  ///< -1 (left) to 1.
        bool brakes;
    };

    void PlanSpeeds();
    void Follow();
    Controls Wanted();
    void Report(const Controls& controls) const;
    float Steering(float speed) const;
    float CorneringSpeed(float curvature) const;
    float LockAngle(float speed) const;      ///< Of the front wheels at full lock, in degrees.
    float LockCurvature(float speed) const;  ///< Of the path at full lock, per metre.
    float SafeSpeed() const;
    bool IsBeforeAJump() const;

    Braking braking_;
    Habit habit_;
    RacingLine line_;
    Engine::Ref<Corvane::HalvexVehicleController> car_;
    float distance_;
    std::vector<float> cornering_;  ///< The speed for the bend at each even distance, in m/s.
    std::vector<float> gaps_;       ///< Where each gap begins, in metres along the route.
    float airborne_ = 0.0f;         ///< Seconds since the car last left the ground; 0 on the ground.
    float lean_ = 1.0f;             ///< The way that it steers through the next flight.
};

}  // namespace Testing
