#pragma once

#include "engine/scene/component.h"

/// A trigger volume that respawns the player's car, whatever it is that falls in.
class DeathZone : public Engine::Component {
private:
    void OnTriggerEntered(Engine::Collider& other) override;
};
