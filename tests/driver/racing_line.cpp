/*
 * Plans where across the road the test driver should aim. The constructor turns pickups and rows
 * of obstacles into waypoints, each a distance along the route and a side, right being positive,
 * and sorts them by distance. SideAt blends between the two waypoints around a distance, PointAt
 * turns that into a place in the world, and CurvatureAt measures how sharply the resulting line
 * bends. Waypoints are gathered once, so a line reflects the level as it stood at construction.
 */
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
constexpr float WidthSpacing = 10.0f;  ///< Metres between the places where the road is felt for its width.

struct Blocked {
    float distance;
    float left;
    float right;
};

/// `row` is sorted from the left.
float MiddleOfWidestGap(std::span<const Blocked> row, float halfWidth) {
    // For a half width of 8 and obstacles from -3 to 1 and 0 to 4, the gaps are 5 and 4 wide, so
    // the answer is -5.5. Of equal gaps the leftmost wins, and a row with no gap gives 0.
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
        // An obstacle may lie wholly within the reach of an earlier one, so the edge must not move
        // back.
        edge = std::max(edge, blocked.right);
    }
    consider(halfWidth);
    return middle;
}

}  // namespace

RacingLine::RacingLine(float side)
    : side_(side), route_(World::Find<FinishLine>()->Object().Get<RoutePlacement>()->route) {
    for (const auto& pickup : World::FindAll<Mirel::Utility::NitroPickup>()) {
        waypoints_.push_back(Locate(pickup->Object().Position()));
    }
    AvoidObstacles();
    // SideAt searches by distance, and the pickups and rows were added separately.
    std::ranges::sort(waypoints_, {}, &Waypoint::distance);
    // Without a side to keep to, the usual line is the middle, so the many rays are spared.
    if (side_ == 0.0f) return;
    for (float at = 0.0f; at < route_->Length(); at += WidthSpacing) halfWidths_.push_back(HalfWidthAt(at));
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
    // Walks to the right in half metres, up to 30, until a ray from a metre above the road finds
    // nothing. The left is taken to be as wide. Over a gap the first ray misses, which gives 0.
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
        // Copied, because the sort by left edge below may put another obstacle first. Rows are
        // measured from their first obstacle: with some at 100, 108 and 112 m, the last starts a
        // new row.
        const float distance = first->distance;
        const auto end = std::find_if(first, all.end(),
                                      [&](const Blocked& b) { return b.distance > distance + RowDepth; });
        std::ranges::sort(first, end, {}, &Blocked::left);
        waypoints_.push_back({distance, MiddleOfWidestGap({first, end}, HalfWidthAt(distance))});
        first = end;
    }
}

float RacingLine::SideAt(float distance) const {
    const float usual = halfWidths_.empty() ? 0.0f : side_ * LowestHalfWidthNear(distance);
    const auto next = std::ranges::upper_bound(waypoints_, distance, {}, &Waypoint::distance);
    Waypoint from = next == waypoints_.begin() ? Waypoint{-1e4f, usual} : *(next - 1);
    Waypoint to = next == waypoints_.end() ? Waypoint{1e6f, usual} : *next;
    // On a long stretch the line goes back to its usual side within 110 m and leaves it 110 m
    // before the next waypoint. Between waypoints at 100 and 500 m, a car at 150 m blends towards
    // 210 m: (150 - 100 - 14) / 82, or 0.44 of the way.
    if (to.distance - from.distance > 2 * ReturnDistance) {
        if (distance < from.distance + ReturnDistance) {
            to = {from.distance + ReturnDistance, usual};
        } else {
            from = {to.distance - ReturnDistance, usual};
        }
    }
    // Waypoints under 28 m apart would make this zero or negative.
    const float span = std::max(1.0f, to.distance - from.distance - 2 * HoldDistance);
    return Blend(from.side, to.side, (distance - from.distance - HoldDistance) / span);
}

// The narrowest within a spacing either way, so that the line narrows before the road does. A gap has none.
float RacingLine::LowestHalfWidthNear(float distance) const {
    const int here = FloorToInt(distance / WidthSpacing);
    float lowest = 1e6f;
    // At 25 m this looks at the widths felt at 10, 20, 30 and 40 m.
    for (int i = std::max(0, here - 1); i <= here + 2 && i < static_cast<int>(halfWidths_.size()); ++i) {
        if (halfWidths_[static_cast<std::size_t>(i)] > 0.0f)
            lowest = std::min(lowest, halfWidths_[static_cast<std::size_t>(i)]);
    }
    return lowest == 1e6f ? 0.0f : lowest;
}

Vec3 RacingLine::PointAt(float distance) const {
    const Pose road = route_->PoseAt(distance);
    return road.position + road.rotation * Vec3(SideAt(distance), 0, 0);
}

float RacingLine::CurvatureAt(float distance) const {
    constexpr float Span = 20.0f;
    // Flattened, so that crests and dips do not count as bends.
    const auto heading = [&](float at) { return ProjectOnPlane(PointAt(at + 1.0f) - PointAt(at), Axis::Up); };
    // The turn in radians over 20 m: 6 degrees gives about 0.005 per metre, a radius near 190 m.
    return Angle(heading(distance), heading(distance + Span)) / DegreesPerRadian / Span;
}

}  // namespace Testing
