#pragma once

#include "engine/render/cameras/solids.h"

namespace Engine {

/// The cameras' question of the world, answered from the physics and from what is drawn: every collider on
/// the layers asked, and where asked every opaque surface drawn on them without a collider of its own,
/// such as the scenery that only stands beside the road to be seen.
std::optional<SolidTouch> SweepSeenSolids(const Vec3& origin, float radius, const Vec3& direction,
                                          float length, LayerMask layers, Drawn drawn);

/// Readies for the sweeps every surface that a camera of the scene that meets what is drawn would meet,
/// so that its first sweeps, at the finish, are as quick as the rest: for a scene just loaded.
void PrepareSeenSolids();

}  // namespace Engine
