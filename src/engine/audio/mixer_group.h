#pragma once

#include <array>

namespace Engine {

/// Which of the mixer's levels a sound obeys.
enum class MixerGroup { Sounds, Music };

constexpr auto EnumNames(MixerGroup) {
    return std::array{"Sounds", "Music"};
}

}  // namespace Engine
