#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Rolls between about -1 and 1, with a hill or hollow to each unit and finer ones on top.
float RollingNoise(Vec2 place, int seed);

/// 0 to 1, with sharp crests about a unit apart.
float RidgedNoise(Vec2 place, int seed);

}  // namespace Engine
