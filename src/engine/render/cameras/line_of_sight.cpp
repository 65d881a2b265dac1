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
    type.Field("steepest", &LineOfSight::steepest)
        .Range(0.0f, 89.0f)
        .Tooltip(
            "Degrees above the level to which the camera climbs when the way is shut close to the target.");
    type.Field("inDamping", &LineOfSight::inDamping).Range(0.0f, 2.0f);
    type.Field("outDamping", &LineOfSight::outDamping).Range(0.0f, 2.0f);
    type.Field("solidLayers", &LineOfSight::solidLayers);
}

Vec3 LineOfSight::Clear(const Vec3& pivot, const Vec3& wanted, float seconds) {
    const Vec3 ahead = lastArm_ && seconds > 0.0f ? pivot + Foreseen(wanted - pivot, seconds) : wanted;
    const float wantedShare = ClearShare(pivot, wanted);
    const float aheadShare = ahead == wanted ? wantedShare : ClearShare(pivot, ahead);

    // A way that is shut close to the target lifts the camera to look down over what shuts it: all the
    // way once two thirds of it are shut.
    const float rise = Clamp01(1.5f * (1.0f - std::min(wantedShare, aheadShare)));
    risen_ = Eased(risen_, rise, rise > risen_, seconds);
    const Vec3 lifted = Lifted(pivot, wanted);
    const Vec3 liftedAhead = Lifted(pivot, ahead);
    const float clear = lifted == wanted ? wantedShare : ClearShare(pivot, lifted);
    const float clearAhead = liftedAhead == ahead ? aheadShare : ClearShare(pivot, liftedAhead);

    const float goal = std::min(clear, clearAhead);
    share_ = std::min(Eased(share_, goal, goal < share_, seconds), clear);
    lastArm_ = wanted - pivot;
    return pivot + (lifted - pivot) * share_;
}

/// `value` moved towards `goal`: quickly when the camera is `isComingIn`, gently when it goes back.
float LineOfSight::Eased(float value, float goal, bool isComingIn, float seconds) const {
    if (!lastArm_) return goal;
    return Blend(value, goal, CatchUp(isComingIn ? inDamping : outDamping, seconds));
}

/// `wanted`, swung up about `pivot` by the share `risen_` of the way to `steepest`.
Vec3 LineOfSight::Lifted(const Vec3& pivot, const Vec3& wanted) const {
    const Vec3 arm = wanted - pivot;
    const Vec3 level{arm.x, 0.0f, arm.z};
    const float across = glm::length(level);
    if (risen_ <= 0.0f || across < 1e-3f) return wanted;
    const float elevation = std::atan2(arm.y, across) * DegreesPerRadian;
    if (elevation >= steepest) return wanted;
    const float raised = Blend(elevation, steepest, risen_) / DegreesPerRadian;
    return pivot + (level / across * std::cos(raised) + Axis::Up * std::sin(raised)) * glm::length(arm);
}

/// The share of the way from `pivot` to `wanted` that keeps `margin` from every solid.
float LineOfSight::ClearShare(const Vec3& pivot, const Vec3& wanted) const {
    const float length = glm::distance(pivot, wanted);
    if (length < 1e-3f) return 1.0f;
    const auto touch = Solids::Sweep(pivot, margin, (wanted - pivot) / length, length, solidLayers);
    return touch ? Clamp01((touch->distance - Skin) / length) : 1.0f;
}

/// The way from the target to the camera `foresight` seconds on, if it keeps turning and stretching as it
/// did this frame. Only the way is foreseen, not the target's travel, which carries the camera along.
Vec3 LineOfSight::Foreseen(const Vec3& arm, float seconds) const {
    constexpr float Farthest = 2.0f;  // Metres in a frame: a jump further than this is a cut, not a motion.
    const Vec3 change = arm - *lastArm_;
    return glm::length(change) <= Farthest ? arm + change * (foresight / seconds) : arm;
}

}  // namespace Engine
