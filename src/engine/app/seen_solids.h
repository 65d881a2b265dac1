#pragma once

#include "engine/render/cameras/solids.h"

namespace Engine {

/// The cameras' question of the world, answered from the physics and from what is drawn: every collider on
/// the layers asked, and where asked every opaque surface drawn on them without a collider of its own,
/// such as the scenery that only stands beside the road to be seen.
std::optional<SolidTouch> SweepSeenSolids(const Vec3& origin, float radius, const Vec3& direction,
                                          float length, LayerMask layers, Drawn drawn);

}  // namespace Engine
