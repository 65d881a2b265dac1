#pragma once

#include <array>

#include "engine/render/quality.h"

namespace Engine {

/// What a quality level buys.
struct QualityPreset {
    int shadowMapSize;
    float shadowRadius;  ///< Metres.
    bool sceneryCastsShadows;
    bool softShadows;
    int samples;         ///< Per pixel.
    float viewDistance;  ///< A factor on the distance at which the fog ends.
};

inline constexpr std::array<QualityPreset, Quality::LevelCount> QualityPresets{{
    {.shadowMapSize = 512,
     .shadowRadius = 13,
     .sceneryCastsShadows = false,
     .softShadows = false,
     .samples = 1,
     .viewDistance = 0.6f},
    {.shadowMapSize = 1536,
     .shadowRadius = 40,
     .sceneryCastsShadows = true,
     .softShadows = false,
     .samples = 1,
     .viewDistance = 1.0f},
    {.shadowMapSize = 2048,
     .shadowRadius = 60,
     .sceneryCastsShadows = true,
     .softShadows = true,
     .samples = 4,
     .viewDistance = 1.0f},
}};

}  // namespace Engine
