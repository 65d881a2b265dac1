#pragma once

#include "engine/scene/component.h"

namespace Engine {
class OrbitalBody;
class VirtualCamera;
}  // namespace Engine

/// At the finish, sweeps a camera once round the car and then keeps it circling.
class RaceFinishCinematic : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceFinishCinematic>& type);

    Engine::Ref<Engine::VirtualCamera> finishCamera;
    Engine::Ref<Engine::SceneObject> targetToOrbit;
    float effectDuration = 3.0f;  ///< Seconds of the first sweep.
    float orbitSpeed = 90.0f;     ///< Degrees a second, for a camera without an orbital body.
    float heightOffset = 10.0f;   ///< Metres.
    float radius = 5.0f;          ///< Metres.
    float noiseAmplitude = 1.0f;
    float noiseFrequency = 1.0f;
    float idleRotationSpeed = 15.0f;  ///< Degrees a second; 0 stops after the sweep.

private:
    void OnFirstFrame() override;

    void PlayCinematic();
    void SweepOrbit(Engine::OrbitalBody& orbit);
    void KeepCircling(Engine::OrbitalBody& orbit) const;
    void SweepByHand();
    Engine::Vec3 Offset() const { return {0.0f, heightOffset, -radius}; }
};
