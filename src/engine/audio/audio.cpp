/*
 * Keeps the list of playing voices and moves it on by real time, with or without a device. Advance
 * drops the voices that have ended; UpdateDevice then ranks the rest, works out gain and pan from
 * the newest listener, and hands the foremost to the device. Starting or seeking gives a voice a
 * new take number, which tells the device to begin it afresh.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

/// How far to the side a sound is heard, -1 to 1. What is close fills both ears.
float Pan(const Vec3& offset, float spatialBlend) {
    // A sound 3 m to the right and 5 m away gives 3 / 15 = 0.2; one 30 m straight to the right
    // gives 30 / 30 = 1. An offset that is not finite ends up in the middle.
    const float side = offset.x / std::max(glm::length(offset), Audio::FullVolumeDistance);
    return std::isfinite(side) ? side * Clamp01(spatialBlend) : 0.0f;
}

}  // namespace

void Audio::PlayAt(const AssetRef<AudioClip>& clip, const Vec3& position, float volume) {
    if (!clip) return;
    Current().Start(
        {.clip = clip, .settings = {.volume = volume, .spatialBlend = 1.0f}, .position = position});
}

float Audio::Level(MixerGroup group) {
    return Current().levels_.at(static_cast<std::size_t>(group));
}

void Audio::SetLevel(MixerGroup group, float decibels) {
    // NaN fails the comparison too, and so becomes silence.
    Current().levels_.at(static_cast<std::size_t>(group)) =
        decibels > SilentLevel ? std::min(decibels, 0.0f) : SilentLevel;
}

Audio::Audio(AudioOutput output) {
    voices_.reserve(AudioDevice::ChannelCount);
    if (output == AudioOutput::None) return;
    device_ = output == AudioOutput::Speakers ? AudioDevice::OpenSpeakers()
                                              : AudioDevice::OpenLoopback(LoopbackRate);
    if (!device_) Log::Warning("No sound device: the game runs silently");
}

Audio::~Audio() = default;

void Audio::Advance() {
    for (Voice& voice : voices_) {
        voice.FollowSource();
        voice.Advance(Time::RealDelta());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.HasEnded(); });
}

void Audio::UpdateDevice() {
    if (!device_) return;
    for (Voice& voice : voices_) voice.FollowSource();
    // The lowest priority number comes first and, among equals, the oldest take, so a new sound
    // does not push out one of its own rank. This reorders the list, so positions in it do not
    // last.
    std::ranges::sort(voices_, {},
                      [](const Voice& voice) { return std::pair(voice.settings.priority, voice.take); });

    std::size_t heard = 0;
    for (const Voice& voice : voices_) {
        // A voice at speed 0 takes no place. As it is not sustained, the device lets it fade, and
        // later starts it again at the voice's own time.
        if (voice.Speed() == 0.0f || voice.HasEnded()) continue;
        const Vec3 offset = OffsetFromListener(voice);
        device_->Sustain(voice, Gain(voice.settings, glm::length(offset)),
                         Pan(offset, voice.settings.spatialBlend));
        if (++heard == AudioDevice::MostVoices) break;
    }
    device_->ReleaseTheRest(Time::RealDelta());
}

void Audio::Render(std::span<float> samples) {
    if (!device_ || !device_->IsLoopback()) throw std::logic_error("the sound does not go to memory");
    device_->Render(samples);
}

void Audio::Start(Voice voice, float seconds) {
    Seek(voices_.emplace_back(std::move(voice)), seconds);
}

void Audio::Seek(Voice& voice, float seconds) {
    // Negative times and NaN become 0; times past the end become the clip's length.
    voice.seconds = seconds > 0.0f ? std::min(seconds, voice.clip->Length()) : 0.0f;
    // The first take is 1, because the device marks a released channel with 0.
    voice.take = ++lastTake_;
}

Vec3 Audio::OffsetFromListener(const Voice& voice) const {
    if (listeners_.empty() || !listeners_.back()) return {};
    const Pose ears = listeners_.back()->Object().DrawnPose();
    // The conjugate of a unit rotation is its inverse, so this turns a world offset into the
    // listener's axes.
    return glm::conjugate(ears.rotation) * (voice.position - ears.position);
}

float Audio::Gain(const SoundSettings& settings, float distance) const {
    const float level = Level(settings.group);
    if (settings.mute || level <= SilentLevel) return 0.0f;
    // At 30 m the falloff is 15 / 30 = 0.5. With full volume, a blend of 1 and a level of -20 dB,
    // the gain is 0.1 * 0.5 = 0.05.
    const float falloff = Clamp01(FullVolumeDistance / std::max(distance, FullVolumeDistance));
    return Clamp01(settings.volume) * std::pow(10.0f, level / 20.0f) *
           Blend(1.0f, falloff, settings.spatialBlend);
}

}  // namespace Engine
