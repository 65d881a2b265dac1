/*
 * Moves a voice along its clip by real time, at a speed taken from settings that it copies from
 * its source.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"

namespace Engine {

void Voice::FollowSource() {
    // A voice whose source is gone keeps its last settings and position.
    const AudioSource* owner = source ? source->Get() : nullptr;
    if (!owner) return;
    settings = *owner;
    settings.loop = owner->loop && !oneShot;
    position = owner->Object().DrawnPose().position;
}

float Voice::Speed() const {
    const bool frozen = settings.spatialBlend > 0.0f && Time::Scale() == 0.0f;
    return !paused && !frozen && settings.pitch > 0.0f ? std::min(settings.pitch, SoundSettings::HighestPitch)
                                                       : 0.0f;
}

void Voice::Advance(float realSeconds) {
    seconds += realSeconds * Speed();
    // Wrapping keeps a loop short of the end that HasEnded tests for: 2.5 seconds into a 2-second
    // clip becomes 0.5.
    if (settings.loop) seconds = std::fmod(seconds, clip->Length());
}

bool Voice::HasEnded() const {
    return seconds >= clip->Length() || (source && !*source);
}

}  // namespace Engine
