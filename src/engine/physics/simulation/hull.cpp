/*
 * Gathers a body's solid colliders as convex pieces in its own axes, and derives from them the
 * bounds, slimness and reach that tell how far it may move at once.
 */
#include "engine/physics/simulation/hull.h"

#include <algorithm>

#include "engine/physics/geometry/limits.h"

namespace Engine {
namespace {

/// Metres. A thinner piece counts as twice this thick.
constexpr float LeastSlimness = 0.01f;

}  // namespace

void Hull::Gather(const SolidIndex& index, const Body& body, const Pose& bodyPose) {
    pieces_.clear();
    bounds_ = {};
    // The upper limit, which stays when there are no pieces.
    slimness_ = WorldReach;
    for (Collider* collider : index.Carried()) {
        if (collider->isTrigger || index.SolidOf(*collider).body.Get() != &body) continue;
        Form form = collider->WorldForm().Convex();
        form.pose = bodyPose.ToLocal(form.pose);
        // Scales are half sizes, so this least value gives a piece 2 cm of thickness.
        form.pose.scale = glm::max(form.pose.scale, LeastSlimness);
        const Bounds bounds = form.WorldBounds();
        if (!IsInWorld(bounds)) continue;

        pieces_.push_back({collider, form});
        bounds_.Include(bounds.min);
        bounds_.Include(bounds.max);
        slimness_ = std::min({slimness_, form.pose.scale.x, form.pose.scale.y, form.pose.scale.z});
    }
    if (pieces_.empty()) bounds_ = {Vec3(-0.5f), Vec3(0.5f)};
}

Bounds Hull::SweptBounds(const Pose& start, const Vec3& travel, float sway) const {
    const Form box{Form::Kind::Box, {start.ToWorld(bounds_.Centre()), start.rotation, bounds_.Size() * 0.5f}};
    const Bounds still = box.WorldBounds();
    // Each side grows only the way the body goes: a travel of -2 along x lowers the minimum by 2
    // and leaves the maximum, before sway.
    return {still.min + glm::min(travel, 0.0f) - sway, still.max + glm::max(travel, 0.0f) + sway};
}

float Hull::ReachFrom(const Vec3& point) const {
    // The distance to the farthest corner of the bounds.
    return glm::length(glm::abs(bounds_.Centre() - point) + bounds_.Size() * 0.5f);
}

}  // namespace Engine
