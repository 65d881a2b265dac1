#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// The light and the air of a scene. It starts as a clear afternoon.
struct Atmosphere {
    float sunElevation = 48.0f;  ///< Degrees above the horizon.
    float sunAzimuth = 235.0f;   ///< Degrees from +z towards +x.
    Color sunColor{1.0f, 0.95f, 0.84f};
    float sunIntensity = 1.0f;
    float sunSize = 2.2f;  ///< The disc's radius in degrees; 0 hides it.
    float sunGlow = 0.5f;

    Color ambientSky{0.54f, 0.61f, 0.76f};     ///< Lights what faces up.
    Color ambientGround{0.42f, 0.39f, 0.38f};  ///< Lights what faces down.

    Color zenithColor{0.13f, 0.36f, 0.80f};
    Color skyColor{0.36f, 0.64f, 0.94f};      ///< Some 15 degrees up, where most of the visible sky is.
    Color horizonColor{0.80f, 0.89f, 0.96f};  ///< Also the fog, and all below the horizon.
    float stars = 0.0f;
    float clouds = 0.4f;
    Color cloudColor;

    float fogStart = 60.0f;  ///< Metres.
    float fogEnd = 1200.0f;

    /// A unit vector.
    Vec3 TowardsSun() const { return FromEuler({-sunElevation, sunAzimuth, 0.0f}) * Axis::Forward; }

    bool operator==(const Atmosphere&) const = default;
};

}  // namespace Engine
