#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_settings.h"
#include "engine/scene/component.h"

namespace Engine {

struct Voice;

/// Plays one clip, and any number of one-shots over it, on real time. Its settings (volume, pitch,
/// mute, loop, spatialBlend, group, priority) apply to what is already playing. It plays nothing while
/// it is switched off or inactive.
class AudioSource : public Component, public SoundSettings {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` anew, from the beginning unless a play position was set for it. One-shots go on.
    void Play();

    /// Ends the clip and the one-shots so far.
    void Stop();

    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// Of the clip, not of one-shots. False while paused.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float PlayPosition() const;

    /// Jumps there if `clip` is under way; otherwise the next Play starts there.
    void SetPlayPosition(float seconds);

    void PlayOneShot(const AssetRef<AudioClip>& oneShot);

    AssetRef<AudioClip> clip;  ///< A change takes effect at the next Play.
    bool playOnStart = false;  ///< Plays whenever it is enabled.

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    void SetPaused(bool paused);
    bool CanPlay() const { return IsEnabled() && Object().IsActiveInScene(); }

    /// Null unless the clip is playing or paused.
    Voice* ClipVoice() const;

    float startPosition_ = 0.0f;
};

}  // namespace Engine
