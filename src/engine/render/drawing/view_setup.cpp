#include "engine/render/drawing/view_setup.h"

#include <algorithm>

namespace Engine {
namespace {

/// Leaves a white, level surface under the default sky just short of clipping.
constexpr float SunStrength = 0.9f;

/// Squaring is near enough to the sRGB curve, and the shaders undo it with a square root.
Vec3 Linear(const Color& color) {
    return Rgb(color) * Rgb(color);
}

}  // namespace

ViewSetup::ViewSetup(const View& wanted, float pictureAspect, const Atmosphere& atmosphere,
                     float viewDistance)
    : view(wanted),
      aspect(pictureAspect),
      air(atmosphere),
      sunLight(Linear(air.sunColor) * std::max(air.sunIntensity, 0.0f) * SunStrength),
      skyLight(Linear(air.ambientSky)),
      groundLight(Linear(air.ambientGround)) {
    if (view.showsSky) {
        view.farPlane = std::min(view.farPlane, air.fogEnd * viewDistance);
        const float start = std::min(air.fogStart, view.farPlane - 1.0f);
        const Vec3 forward = view.Forward();
        fogPlane = Vec4(forward, -glm::dot(forward, view.position) - start) / (view.farPlane - start);
    }
    toClip = view.Matrix(aspect);
}

float ViewSetup::ClearnessAt(const Vec3& point) const {
    const float remaining = 1.0f - Clamp01(glm::dot(fogPlane, Vec4(point, 1.0f)));
    return remaining * remaining;
}

}  // namespace Engine
