#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

/// A trigger volume that makes the entering car's own pose, speed and boost its respawn snapshot.
class Checkpoint : public Engine::Component {
public:
    static void Describe(Engine::Type<Checkpoint>& type);

    /// Where its middle meets the road that runs through it: met straight down from the top of its volume,
    /// within the volume's height or as far again below it.
    std::optional<Engine::CastHit> RoadThrough(Engine::LayerMask drivable) const;

    bool oneTimeUse = false;

private:
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

    bool hasBeenActivated = false;
};
