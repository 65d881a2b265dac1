#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/atmosphere.h"

namespace Engine {

// Both lie on a sphere of this radius about the origin.
inline constexpr float SkyRadius = 100.0f;

/// Closely divided just above the horizon, where the sky's colour changes fastest.
Mesh SkyDome();

/// The stars, the sun and the clouds, to be blended over the dome in that order.
Mesh SkyOrnaments(const Atmosphere& air);

}  // namespace Engine
