#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Corvane {

class GearSystem;
class HalvexVehicleController;

/// Makes the engine's pitch and volume follow the speed, the gear and the throttle.
class AudioSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioSystem>& type);

    Engine::Ref<Engine::AudioSource> engineSound;  ///< Loops, and starts by itself.
    Engine::Ref<Engine::AudioSource> GearSound;
    float minPitch = 0.0f;  ///< At rest.
    float maxPitch = 0.0f;  ///< At the top of a gear's band, and at the rev limiter.

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float PitchForSpeed() const;
    void MovePitch(float target, float perSecond);
    void RevFreely(bool isLimited);

    Engine::Ref<GearSystem> gearSystem;
    Engine::Ref<Corvane::HalvexVehicleController> HalvexVehicleController;
};

}  // namespace Corvane
