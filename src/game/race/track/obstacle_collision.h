#pragma once

#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

/// A hazard: the player's first touch loses the race.
class ObstacleCollision : public Engine::Component {
public:
    static void Describe(Engine::Type<ObstacleCollision>& type);

    void ResetTrigger() { hasTriggered = false; }

    bool useTrigger = true;  ///< Reacts to entries into its trigger, or else to solid contacts.
    bool showDebugMessages = true;
    Engine::Ref<Engine::ParticleSystem> collisionEffect;
    Engine::AssetRef<Engine::AudioClip> collisionSound;

private:
    void OnCreated() override;
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnContactBegan(const Engine::Contact& contact) override;
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

    void HandleTouch(const Engine::SceneObject& other);

    Engine::Ref<Engine::AudioSource> audioSource;
    bool hasTriggered = false;
};
