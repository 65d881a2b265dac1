#include "engine/render/cameras/camera_noise.h"

namespace Engine {

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain).Range(0.0f, 10.0f);
    type.Field("frequencyGain", &CameraNoise::frequencyGain).Range(0.0f, 10.0f);
}

void CameraNoise::Shake(Framing& framing, float seconds) {
    constexpr Vec3 Degrees{0.35f, 0.45f, 0.2f};
    // Radians a second about each axis, chosen so that the pattern does not seem to repeat.
    constexpr glm::dvec3 Sway{1.31, 0.97, 0.71};
    constexpr glm::dvec3 Tremor{4.3, 3.7, 2.9};

    phase_ += static_cast<double>(frequencyGain) * seconds;
    const Vec3 wave = 0.75 * glm::sin(Sway * phase_) + 0.25 * glm::sin(Tremor * phase_);
    framing.rotation *= FromEuler(wave * Degrees * amplitudeGain);
}

}  // namespace Engine
