#pragma once

#include "engine/scene/component.h"

/// A trigger volume that makes the entering car's own pose, speed and boost its respawn snapshot.
class Checkpoint : public Engine::Component {
public:
    static void Describe(Engine::Type<Checkpoint>& type);

    bool oneTimeUse = false;

private:
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

    bool hasBeenActivated = false;
};
