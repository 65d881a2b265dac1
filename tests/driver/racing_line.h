#pragma once

#include <vector>

#include "engine/mesh/routes/route.h"

namespace Testing {

/// A way through the running level: past its obstacles, through its pickups, and otherwise to the right of
/// the middle by `side` of the way to the edge, from -1 (the left edge) to 1.
class RacingLine {
public:
    explicit RacingLine(float side = 0.0f);

    const Engine::Route& Road() const { return *route_; }
    float Side() const { return side_; }
    Engine::Vec3 PointAt(float distance) const;

    /// One over the radius of the line's bend there, seen from above.
    float CurvatureAt(float distance) const;

    /// Metres from the middle of the road to its edge, on the right.
    float HalfWidthAt(float distance) const;

private:
    struct Waypoint {
        float distance;
        float side;  ///< Metres to the right of the middle.
    };

    Waypoint Locate(const Engine::Vec3& point) const;
    void AvoidObstacles();
    float SideAt(float distance) const;
    float LowestHalfWidthNear(float distance) const;

    float side_;
    std::vector<float> halfWidths_;  ///< Metres, at each even distance; empty down the middle.
    Engine::AssetRef<Engine::Route> route_;
    std::vector<Waypoint> waypoints_;  ///< By rising distance.
};

}  // namespace Testing
