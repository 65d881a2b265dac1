#pragma once

#include "engine/audio/mixer_group.h"

namespace Engine {

/// How a clip is played. A value out of range counts as the nearest end.
struct SoundSettings {
    static constexpr float HighestPitch = 3.0f;

    float volume = 1.0f;  ///< 0 to 1.
    float pitch = 1.0f;   ///< The speed of playback; at 0 the sound stands still.
    bool mute = false;    ///< It plays on, unheard.
    bool loop = false;

    /// 0 is flat: heard the same everywhere. 1 is positional: heard from where it is, and fainter
    /// beyond Audio::FullVolumeDistance. Above 0 the sound stands still while the time scale is 0.
    float spatialBlend = 0.0f;

    MixerGroup group = MixerGroup::Sounds;
    int priority = 128;  ///< When more plays than the device can mix, the lowest numbers are heard.
};

}  // namespace Engine
