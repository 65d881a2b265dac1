#pragma once

#include <array>
#include <optional>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/race/track/death_zone.h"
#include "game/race/track/obstacle_collision.h"

namespace Testing {

/// The corners of the car's drawn body, in metres from its origin in its own space.
inline constexpr Engine::Vec3 BodyFrom{-1.04f, -0.63f, -2.23f}, BodyTo{1.04f, 0.54f, 2.3f};

/// Whether the eye sees `collider`: solids and the triggers that stand for something drawn, a hazard or
/// the land, which are triggers to the car only. Gates, pickups and other volumes are not drawn.
inline bool IsSeen(const Engine::Collider& collider) {
    const Engine::SceneObject& object = collider.Object();
    if (object.layer == Engine::Layer::Player || object.layer == Engine::Layer::Effects) return false;
    return !collider.isTrigger || object.Get<ObstacleCollision>() || object.Get<DeathZone>();
}

/// The first seen collider between `from` and `to`, met from either side: a ray meets only the fronts of
/// faces, so it is cast both ways, and again past each volume that is not seen.
inline std::optional<Engine::CastHit> WhatStandsBetween(const Engine::Vec3& from, const Engine::Vec3& to) {
    constexpr int LongestChain = 16;      // Unseen volumes passed on one ray.
    constexpr float PastAVolume = 1e-3f;  // Metres.
    for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, from}}) {
        Engine::Vec3 origin = start;
        for (int passed = 0; passed < LongestChain; ++passed) {
            const Engine::Vec3 way = end - origin;
            const float length = glm::length(way);
            if (length < PastAVolume) break;
            const auto hit = Engine::Physics::Raycast(origin, way, length, {}, Engine::Triggers::Hit);
            if (!hit) break;
            if (IsSeen(*hit->collider)) return hit;
            origin = hit->point + way / length * PastAVolume;
        }
    }
    return {};
}

/// What hides `car` from the eye, seen on its own without the camera's reckoning: its own body, if the
/// eye is too near it to show it whole; a seen collider between the eye and more than one of five points on
/// the body; or one nearer the eye, along any axis, than the corners of the near plane reach at the chase's
/// widest view (72 degrees high on a 16:9 screen, with the near plane at 0.3 m).
inline std::optional<Engine::CastHit> WhatHides(const Engine::SceneObject& car, const Engine::Vec3& eye) {
    constexpr float NearPlaneReach = 0.54f;  // Metres.
    constexpr float WholeBodyReach = 2.0f;   // Metres from the body within which the view is all car.
    // In the car's own space: the middle of its roof, its nose, its tail and the tops of its flanks.
    constexpr std::array<Engine::Vec3, 5> Body{
        {{0, 0.45f, -0.3f}, {0, 0.1f, 2.2f}, {0, 0.1f, -2.15f}, {-1.0f, 0.1f, 0}, {1.0f, 0.1f, 0}}};
    const Engine::Pose pose = car.DrawnPose();
    const Engine::Vec3 eyeInCar = glm::inverse(pose.rotation) * (eye - pose.position);
    if (glm::all(glm::greaterThan(eyeInCar, BodyFrom - WholeBodyReach)) &&
        glm::all(glm::lessThan(eyeInCar, BodyTo + WholeBodyReach)))
        return Engine::CastHit{eye, {}, 0.0f, car.Get<Engine::Collider>()};
    std::optional<Engine::CastHit> hides;
    int hidden = 0;
    for (const Engine::Vec3& point : Body) {
        if (const auto hit = WhatStandsBetween(eye, pose.position + pose.rotation * point)) {
            hides = hit;
            ++hidden;
        }
    }
    if (hidden > 1) return hides;
    for (const Engine::Vec3& axis : {Engine::Axis::Right, Engine::Axis::Up, Engine::Axis::Forward}) {
        for (const float side : {-1.0f, 1.0f}) {
            if (const auto hit = WhatStandsBetween(eye, eye + axis * side * NearPlaneReach)) return hit;
        }
    }
    return {};
}

/// Whether `camera` shows the whole of `car`: every corner of its drawn body in front of the eye and inside
/// the picture, a tenth of the picture's half-width and half-height in from its edges, on a 16:9 screen.
inline bool ShowsWhole(const Engine::Camera& camera, const Engine::SceneObject& car) {
    constexpr float Aspect = 16.0f / 9.0f;
    constexpr float Inside = 0.9f;  // Of the half-picture, from the middle.
    const float high = std::tan(glm::radians(camera.fieldOfView) / 2.0f) * Inside;
    const Engine::Pose& eye = camera.Object().WorldPose();
    const Engine::Pose body = car.DrawnPose();
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 point{corner & 1 ? BodyTo.x : BodyFrom.x, corner & 2 ? BodyTo.y : BodyFrom.y,
                                 corner & 4 ? BodyTo.z : BodyFrom.z};
        const Engine::Vec3 seen =
            glm::inverse(eye.rotation) * (body.position + body.rotation * point - eye.position);
        if (seen.z <= 0.0f || std::abs(seen.y) > high * seen.z || std::abs(seen.x) > high * Aspect * seen.z)
            return false;
    }
    return true;
}

/// The fastest that a view turns about the vertical, seen frame by frame: a view from above that turns
/// much faster than a circling camera could is spinning.
class TurnWatch {
public:
    /// Degrees a second.
    float Fastest() const { return fastest_; }

    void See(const Engine::Quat& view, float seconds) {
        // The right of the view lies level however steeply it looks down, unlike its forward.
        const Engine::Vec3 right = view * Engine::Axis::Right;
        const float heading = std::atan2(right.x, right.z) * Engine::DegreesPerRadian;
        if (last_ && seconds > 0.0f)
            fastest_ = std::max(fastest_, std::abs(std::remainder(heading - *last_, 360.0f)) / seconds);
        last_ = heading;
    }

private:
    float fastest_ = 0.0f;
    std::optional<float> last_;
};

}  // namespace Testing
