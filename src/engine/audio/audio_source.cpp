/*
 * Turns calls on a component into edits of the one list of voices that Audio holds. A source keeps
 * no playing state of its own except a start position; whether it plays, and where it is, is
 * looked up in the list each time. SetPlayPosition moves a voice or leaves a start position
 * behind, and the next Play uses that up.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume).Range(0, 1);
    type.Field("pitch", &AudioSource::pitch).Range(0, HighestPitch);
    type.Field("mute", &AudioSource::mute);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnStart", &AudioSource::playOnStart);
    type.Field("spatialBlend", &AudioSource::spatialBlend).Range(0, 1).Tooltip("0 is flat, 1 positional.");
    type.Field("group", &AudioSource::group).Tooltip("The mixer level that it obeys.");
    type.Field("priority", &AudioSource::priority).Range(0, 256).Tooltip("0 is the last to be dropped.");
    type.Callable("Play", &AudioSource::Play);
    type.Callable("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    auto& voices = Audio::Current().voices_;
    // One-shots stay, as IsClipOf passes over them. The old voice goes even if nothing new can
    // start.
    std::erase_if(voices, [this](const Voice& voice) { return voice.IsClipOf(*this); });
    // Taken before the check, so a Play that starts nothing still spends the position.
    const float start = std::exchange(startPosition_, 0.0f);
    if (clip && CanPlay()) Audio::Current().Start({.clip = clip, .source = this}, start);
}

void AudioSource::Stop() {
    std::erase_if(Audio::Current().voices_, [this](const Voice& voice) { return voice.BelongsTo(*this); });
    startPosition_ = 0.0f;
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = ClipVoice();
    return voice && !voice->paused;
}

float AudioSource::PlayPosition() const {
    const Voice* voice = ClipVoice();
    return voice ? static_cast<float>(voice->seconds) : startPosition_;
}

void AudioSource::SetPlayPosition(float seconds) {
    Voice* voice = ClipVoice();
    // After `clip` is swapped the old voice plays on, so the position is kept for the new clip
    // instead.
    if (voice && voice->clip == clip) {
        Audio::Current().Seek(*voice, seconds);
    } else {
        startPosition_ = seconds;
    }
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot) {
    if (oneShot && CanPlay()) Audio::Current().Start({.clip = oneShot, .source = this, .oneShot = true});
}

void AudioSource::OnEnabled() {
    if (playOnStart && !ClipVoice()) Play();
}

void AudioSource::SetPaused(bool paused) {
    for (Voice& voice : Audio::Current().voices_) {
        if (voice.BelongsTo(*this)) voice.paused = paused;
    }
}

// Points into the shared list, so use it before anything adds or erases voices.
Voice* AudioSource::ClipVoice() const {
    for (Voice& voice : Audio::Current().voices_) {
        if (voice.IsClipOf(*this)) return &voice;
    }
    return nullptr;
}

}  // namespace Engine
