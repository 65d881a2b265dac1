#pragma once

#include "engine/scene/component.h"

namespace Tools {

/// Draws, in the editor, the flight of a car that leaves this object along its forward axis.
class CarTrajectoryPredictor : public Engine::Component {
public:
    static void Describe(Engine::Type<CarTrajectoryPredictor>& type);

    float speedKmh = 150.0f;
    float maxTime = 5.0f;    ///< Seconds.
    float timeStep = 0.05f;  ///< Seconds. Nothing is drawn with one so small that the path would never end.
    Engine::Color trajectoryColor = Engine::Colors::Red;
    bool stopOnCollision = true;
    Engine::LayerMask collisionLayer;

private:
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;
};

}  // namespace Tools
