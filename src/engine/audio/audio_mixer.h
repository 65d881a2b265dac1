#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer_group.h"
#include "engine/scene/assets/asset.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// Gives names to the levels of the mixer groups. The levels themselves live in Audio, so they
/// outlast both this asset and the scene. Each starts at 0 dB.
class AudioMixer : public Asset {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        MixerGroup group = MixerGroup::Sounds;
    };

    static void Describe(Type<AudioMixer>& type);

    /// Is kept within Audio::SilentLevel to 0 dB. False, changing nothing, for an unknown name.
    bool SetParameter(std::string_view name, float decibels) const;

    /// In decibels; empty for an unknown name.
    std::optional<float> GetParameter(std::string_view name) const;

    std::vector<Parameter> parameters;

private:
    const Parameter* Find(std::string_view name) const;
};

}  // namespace Engine
