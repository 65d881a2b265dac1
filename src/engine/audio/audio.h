#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"
#include "engine/core/module.h"

namespace Engine {

class AudioDevice;
class AudioListener;

/// Keeps what is playing, on the engine's own clock, and has the device follow it.
class Audio : public Module<Audio> {
public:
    static constexpr float FullVolumeDistance = 15.0f;  ///< Metres; twice as far is half as loud.
    static constexpr float SilentLevel = -80.0f;        ///< Decibels; nothing at all is heard.
    static constexpr int LoopbackRate = 48000;          ///< Frames a second.

    /// Plays the clip once, positionally, in the sounds group. It outlives whoever asked for it.
    static void PlayAt(const AssetRef<AudioClip>& clip, const Vec3& position, float volume = 1.0f);

    /// Decibels, kept within SilentLevel to 0.
    static float Level(MixerGroup group);
    static void SetLevel(MixerGroup group, float decibels);

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Comes first in a frame, so a sound that the frame starts is heard from its beginning.
    void Advance();

    /// Comes last: tells the device what is to be heard now.
    void UpdateDevice();

    /// Mixes the next frames, left and right interleaved. Throws unless the output is Loopback.
    void Render(std::span<float> samples);

    /// Paused and muted ones included.
    std::span<const Voice> Voices() const { return voices_; }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Start(Voice voice, float seconds = 0.0f);
    void Seek(Voice& voice, float seconds);

    /// In the listener's axes; zero without a listener.
    Vec3 OffsetFromListener(const Voice& voice) const;
    float Gain(const SoundSettings& settings, float distance) const;

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<Ref<AudioListener>> listeners_;
    std::array<float, EnumNames(MixerGroup{}).size()> levels_{};
    std::uint64_t lastTake_ = 0;
};

}  // namespace Engine
