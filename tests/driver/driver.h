#pragma once

#include "driver/racing_line.h"
#include "engine/core/ref.h"

namespace Corvane {
class HalvexVehicleController;
}

namespace Testing {

/// Drives the running level as a player with a gamepad would: it looks, and works the stick and the triggers.
class Driver {
public:
    /// Whether it slows for what lies ahead, or keeps the throttle down as the first level taught.
    enum class Braking { ForBends, Never };

    /// Takes the car from wherever on the road it stands, and again wherever a respawn puts it.
    explicit Driver(Braking braking = Braking::ForBends);

    /// Sets the controls for the next frame.
    void Drive();

    /// Metres along the route.
    float Distance() const { return distance_; }

private:
    float Steering(float speed) const;
    float CorneringSpeed(float curvature) const;
    float LockAngle(float speed) const;      ///< Of the front wheels at full lock, in degrees.
    float LockCurvature(float speed) const;  ///< Of the path at full lock, per metre.
    float SafeSpeed() const;

    Braking braking_;
    RacingLine line_;
    Engine::Ref<Corvane::HalvexVehicleController> car_;
    float distance_;
    std::vector<float> cornering_;  ///< The speed for the bend at each even distance, in m/s.
};

}  // namespace Testing
