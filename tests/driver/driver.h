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
    /// Takes the car from wherever on the road it stands.
    Driver();

    /// Sets the controls for the next frame.
    void Drive();

    /// Metres along the route.
    float Distance() const { return distance_; }

private:
    float Steering(float speed) const;
    float SafeSpeed() const;

    RacingLine line_;
    Engine::Ref<Corvane::HalvexVehicleController> car_;
    float distance_;
    std::vector<float> curvatures_;  ///< At even distances.
};

}  // namespace Testing
