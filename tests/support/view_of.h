#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace Testing {

/// What stands between the eye and `target`, or comes nearer the eye than the corners of the near plane
/// reach at the chase's widest view (72 degrees high on a 16:9 screen, with the near plane at 0.3 m).
inline std::optional<Engine::CastHit> WhatHides(const Engine::Vec3& target, const Engine::Vec3& eye) {
    constexpr float NearPlaneReach = 0.54f;  // Metres.
    constexpr auto Solid =
        Engine::LayerMask::Of({Engine::Layer::Default, Engine::Layer::Ground, Engine::Layer::Scenery});
    return Engine::Physics::SphereCast(target, NearPlaneReach, eye - target, glm::distance(eye, target),
                                       Solid);
}

}  // namespace Testing
