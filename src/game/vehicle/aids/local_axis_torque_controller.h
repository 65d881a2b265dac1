#pragma once

#include <string>

#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "game/vehicle/input/key_lookup.h"

/// Two keys that yaw a body about this object's up axis. Holding both turns left.
class LocalAxisTorqueController : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalAxisTorqueController>& type);

    Engine::Ref<Engine::Body> rb;  ///< When unset, the body beside it.
    std::string rotateLeftKey = "Q";
    std::string rotateRightKey = "E";
    float torqueAmount = 10.0f;  ///< Radians per second squared.

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    void ApplyTorque(float amount) { rb->AddAngularAcceleration(Object().Up() * amount); }

    Corvane::KeyLookup keys{*this};
};
