#pragma once

#include <optional>

#include "engine/core/pose.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Where a picture of the scene is taken from, and through what lens.
struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;      ///< Degrees from the bottom edge to the top.
    float orthographicSize = 0.0f;  ///< Above 0: half the height in metres of a view without perspective.
    float nearPlane = 0.3f;
    float farPlane = 1500.0f;
    LayerMask layers;
    bool showsSky = true;         ///< Without it the background is transparent and there is no fog.
    std::optional<Vec3> subject;  ///< Shadows are drawn around it; without one, just ahead.

    Vec3 Forward() const { return rotation * Axis::Forward; }

    /// From the world to clip space, for a picture `aspect` times as wide as it is high.
    Mat4 Matrix(float aspect) const;
};

}  // namespace Engine
