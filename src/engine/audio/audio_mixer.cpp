/*
 * Sets and reads mixer levels by name, by looking up the group that a parameter stands for. The
 * level itself is held by the Audio module, so parameters with the same group share one level.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace Engine {

void AudioMixer::Parameter::Describe(Type<Parameter>& type) {
    type.Field("name", &Parameter::name);
    type.Field("group", &Parameter::group);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

// An unknown name changes nothing and gives false. The level is clamped, so after setting 6
// GetParameter gives 0.
bool AudioMixer::SetParameter(std::string_view name, float decibels) const {
    const Parameter* parameter = Find(name);
    if (parameter) Audio::SetLevel(parameter->group, decibels);
    return parameter != nullptr;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter ? std::optional(Audio::Level(parameter->group)) : std::nullopt;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    // If a name occurs twice, the first one counts.
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? &*found : nullptr;
}

}  // namespace Engine
