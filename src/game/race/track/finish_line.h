#pragma once

#include "engine/scene/component.h"

/// A trigger volume that reports the player's first crossing, in whatever state the race is, and no other.
class FinishLine : public Engine::Component {
private:
    void OnTriggerEntered(Engine::Collider& other) override;

    bool hasTriggered = false;
};
