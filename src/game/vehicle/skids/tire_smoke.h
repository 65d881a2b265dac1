#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace Corvane {

/// A wheel's smoke: the particle system beside it, which starts stopped.
class TireSmoke : public Engine::Component {
public:
    static void Describe(Engine::Type<TireSmoke>& type);

    void playSmoke();
    void stopSmoke();

private:
    void OnCreated() override;

    Engine::Ref<Engine::ParticleSystem> smoke;
};

}  // namespace Corvane
