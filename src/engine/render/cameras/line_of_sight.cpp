#include "engine/render/cameras/line_of_sight.h"

#include <algorithm>

#include "engine/render/cameras/catch_up.h"
#include "engine/render/cameras/solids.h"

namespace Engine {
namespace {

/// Metres left between the ball and what it touched, so that the camera never rests on a surface.
constexpr float Skin = 0.05f;

}  // namespace

void LineOfSight::Describe(Type<LineOfSight>& type) {
    type.Field("lift", &LineOfSight::lift)
        .Tooltip("Metres above the target from which the view is kept clear.");
    type.Field("margin", &LineOfSight::margin)
        .Range(0.0f, 3.0f)
        .Tooltip("Metres between the camera and any solid: more than the corners of the near plane reach.");
    type.Field("foresight", &LineOfSight::foresight)
        .Range(0.0f, 1.0f)
        .Tooltip("Seconds ahead that the camera looks for solids coming into its way.");
    type.Field("inDamping", &LineOfSight::inDamping).Range(0.0f, 2.0f);
    type.Field("outDamping", &LineOfSight::outDamping).Range(0.0f, 2.0f);
    type.Field("solidLayers", &LineOfSight::solidLayers);
}

float LineOfSight::Clear(const Vec3& pivot, const Vec3& wanted, float seconds) {
    const float clear = ClearShare(pivot, wanted);
    if (!lastWanted_) {
        share_ = clear;
    } else if (seconds > 0.0f) {
        const float goal = std::min(clear, ClearShare(pivot, Foreseen(wanted, seconds)));
        share_ = Blend(share_, goal, CatchUp(goal < share_ ? inDamping : outDamping, seconds));
    }
    lastWanted_ = wanted;
    share_ = std::min(share_, clear);
    return share_;
}

/// The share of the way from `pivot` to `wanted` that keeps `margin` from every solid.
float LineOfSight::ClearShare(const Vec3& pivot, const Vec3& wanted) const {
    const float length = glm::distance(pivot, wanted);
    if (length < 1e-3f) return 1.0f;
    const auto touch = Solids::Sweep(pivot, margin, (wanted - pivot) / length, length, solidLayers);
    return touch ? Clamp01((touch->distance - Skin) / length) : 1.0f;
}

/// Where the camera will be wanted `foresight` seconds on, if it keeps going as it went this frame.
Vec3 LineOfSight::Foreseen(const Vec3& wanted, float seconds) const {
    constexpr float Farthest = 5.0f;  // Metres: a jump further than this is a cut, not a motion.
    const Vec3 ahead = (wanted - *lastWanted_) * (foresight / seconds);
    return glm::length(ahead) <= Farthest ? wanted + ahead : wanted;
}

}  // namespace Engine
