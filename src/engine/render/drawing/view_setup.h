#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/view.h"

namespace Engine {

/// What all the passes over one picture share.
struct ViewSetup {
    /// `viewDistance` scales the distance at which the fog ends.
    ViewSetup(const View& wanted, float pictureAspect, const Atmosphere& atmosphere,
              float viewDistance = 1.0f);

    /// The share of a point's own colour that the fog lets through.
    float ClearnessAt(const Vec3& point) const;

    View view;
    float aspect;
    Atmosphere air;
    Mat4 toClip;
    Vec4 fogPlane;  ///< A point's distance from it is 0 where the fog starts and 1 where it ends.

    // Linear, so that they add up.
    Vec3 sunLight;
    Vec3 skyLight;
    Vec3 groundLight;
};

inline Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace Engine
