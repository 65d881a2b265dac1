#include "driver/racing_line.h"

#include <algorithm>

#include "engine/mesh/routes/route_placement.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/race/track/finish_line.h"
#include "game/race/track/obstacle_collision.h"
#include "game/vehicle/boost/nitro_pickup.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float RowDepth = 10.0f;      ///< Obstacles this close together are passed as one.
constexpr float HoldDistance = 14.0f;  ///< The line runs straight this far before and after a waypoint.
constexpr float ReturnDistance = 110.0f;

struct Blocked {
    float distance;
    float left;
    float right;
};

/// `row` is sorted from the left.
float MiddleOfWidestGap(std::span<const Blocked> row, float halfWidth) {
    float edge = -halfWidth;
    float widest = 0.0f;
    float middle = 0.0f;
    const auto consider = [&](float nextEdge) {
        if (nextEdge - edge <= widest) return;
        widest = nextEdge - edge;
        middle = (edge + nextEdge) / 2.0f;
    };
    for (const Blocked& blocked : row) {
        consider(blocked.left);
        edge = std::max(edge, blocked.right);
    }
    consider(halfWidth);
    return middle;
}

}  // namespace

RacingLine::RacingLine() : route_(World::Find<FinishLine>()->Object().Get<RoutePlacement>()->route) {
    for (const auto& pickup : World::FindAll<Mirel::Utility::NitroPickup>()) {
        waypoints_.push_back(Locate(pickup->Object().Position()));
    }
    AvoidObstacles();
    std::ranges::sort(waypoints_, {}, &Waypoint::distance);
}

RacingLine::Waypoint RacingLine::Locate(const Vec3& point) const {
    const float distance = route_->NearestDistance(point);
    const Pose road = route_->PoseAt(distance);
    return {distance, glm::dot(point - road.position, road.rotation * Axis::Right)};
}

// Felt for with rays, since the route does not know which profile is drawn along it.
float RacingLine::HalfWidthAt(float distance) const {
    const Pose road = route_->PoseAt(distance);
    const Vec3 up = road.rotation * Axis::Up;
    float side = 0.0f;
    while (side < 30.0f && Physics::Raycast(road.position + road.rotation * Vec3(side + 0.5f, 1, 0), -up, 2))
        side += 0.5f;
    return side;
}

void RacingLine::AvoidObstacles() {
    std::vector<Blocked> all;
    for (const auto& obstacle : World::FindAll<ObstacleCollision>()) {
        const Waypoint place = Locate(obstacle->Object().Position());
        const float reach = obstacle->Object().Get<BoxCollider>()->WorldForm().pose.scale.x;
        all.push_back({place.distance, place.side - reach, place.side + reach});
    }
    std::ranges::sort(all, {}, &Blocked::distance);

    for (auto first = all.begin(); first != all.end();) {
        const float distance = first->distance;
        const auto end = std::find_if(first, all.end(),
                                      [&](const Blocked& b) { return b.distance > distance + RowDepth; });
        std::ranges::sort(first, end, {}, &Blocked::left);
        waypoints_.push_back({distance, MiddleOfWidestGap({first, end}, HalfWidthAt(distance))});
        first = end;
    }
}

float RacingLine::SideAt(float distance) const {
    const auto next = std::ranges::upper_bound(waypoints_, distance, {}, &Waypoint::distance);
    Waypoint from = next == waypoints_.begin() ? Waypoint{-1e4f, 0} : *(next - 1);
    Waypoint to = next == waypoints_.end() ? Waypoint{1e6f, 0} : *next;
    if (to.distance - from.distance > 2 * ReturnDistance) {
        if (distance < from.distance + ReturnDistance) {
            to = {from.distance + ReturnDistance, 0};
        } else {
            from = {to.distance - ReturnDistance, 0};
        }
    }
    const float span = std::max(1.0f, to.distance - from.distance - 2 * HoldDistance);
    return Blend(from.side, to.side, (distance - from.distance - HoldDistance) / span);
}

Vec3 RacingLine::PointAt(float distance) const {
    const Pose road = route_->PoseAt(distance);
    return road.position + road.rotation * Vec3(SideAt(distance), 0, 0);
}

float RacingLine::CurvatureAt(float distance) const {
    constexpr float Span = 20.0f;
    const auto heading = [&](float at) {
        return ProjectOnPlane(route_->PoseAt(at).rotation * Axis::Forward, Axis::Up);
    };
    return Angle(heading(distance), heading(distance + Span)) / DegreesPerRadian / Span;
}

}  // namespace Testing
