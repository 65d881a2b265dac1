#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

namespace Corvane {

/// Lets steering roll the car and the throttle pitch it, once it has been in the air for a while.
class AirControl : public Engine::Component {
public:
    static void Describe(Engine::Type<AirControl>& type);

    float airControlDelay = 0.5f;  ///< Seconds.
    bool enableRoll = true;
    float rollForce = 10.0f;  ///< Radians per second squared at full input, like pitchForce.
    bool enablePitch = true;
    float pitchForce = 10.0f;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    void ApplyAirControl(float steerInput, float accelInput);

    Engine::Ref<Engine::Body> rb;
    Engine::Ref<HalvexVehicleController> vehicleController;
    float airTimeCounter = 0.0f;
};

}  // namespace Corvane
