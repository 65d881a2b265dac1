#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio_source.h"

namespace Engine {

/// One playing of one clip. This is the truth about what plays; a device only follows it.
struct Voice {
    AssetRef<AudioClip> clip;
    std::optional<Ref<AudioSource>> source;  ///< None for a sound that was left at a place.
    bool oneShot = false;
    bool paused = false;
    SoundSettings settings;
    Vec3 position;
    double seconds = 0.0;    ///< Into the clip.
    std::uint64_t take = 0;  ///< Names one unbroken run through the clip: a jump begins another.

    bool BelongsTo(const AudioSource& owner) const { return source && source->Get() == &owner; }
    bool IsClipOf(const AudioSource& owner) const { return !oneShot && BelongsTo(owner); }

    /// Takes over its source's settings and position.
    void FollowSource();

    /// Clip seconds to a real second; 0 while it stands still.
    float Speed() const;

    void Advance(float realSeconds);
    bool HasEnded() const;
};

}  // namespace Engine
