#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Sparks and a sound where the car hits something hard.
class CollisionSpark : public Engine::Component {
public:
    static void Describe(Engine::Type<CollisionSpark>& type);

    Engine::AssetRef<Engine::Template> CollisionSpark_template;  ///< Its copies must remove themselves.
    float Collision_impulse = 7000.0f;                           ///< N·s that an impact must exceed.
    Engine::AssetRef<Engine::AudioClip> collision_sfx;

private:
    void OnFirstFrame() override;
    void OnContactBegan(const Engine::Contact& contact) override;

    Engine::Ref<Engine::AudioSource> CollisionAudioSource;
};

}  // namespace Corvane
