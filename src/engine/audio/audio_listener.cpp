/*
 * Adds itself to the Audio module's listeners when enabled and leaves when disabled, so the last
 * in that list is the newest.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace Engine {

void AudioListener::OnEnabled() {
    Audio::Current().listeners_.emplace_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(Audio::Current().listeners_, Ref(this));
}

}  // namespace Engine
