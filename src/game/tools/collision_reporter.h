#pragma once

#include "engine/scene/component.h"

/// Keeps the hardest knock that its object has taken since it was last reset.
class CollisionReporter : public Engine::Component {
public:
    /// In N·s.
    float MaxImpulse() const { return maxImpulse; }
    void Reset() { maxImpulse = 0.0f; }

private:
    void OnContactBegan(const Engine::Contact& contact) override;

    float maxImpulse = 0.0f;
};
