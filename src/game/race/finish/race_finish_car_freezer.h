#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Body;
}
namespace Corvane {
class HalvexVehicleController;
}

/// At the finish, takes the car out of the driver's hands and eases it to rest.
class RaceFinishCarFreezer : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceFinishCarFreezer>& type);

    float initialSpeedFactor = 0.2f;
    float freezeDuration = 2.5f;  ///< Seconds of game time.
    Engine::Ref<Corvane::HalvexVehicleController> vehicleController;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnRaceFinished();
    void HoldStill();

    Engine::Ref<Engine::Body> carRb;
    bool isFrozen = false;  ///< Once eased to rest: from then on the car stays where it is.
};
