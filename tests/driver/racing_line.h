#pragma once

#include <vector>

#include "engine/mesh/routes/route.h"

namespace Testing {

/// A way through the running level: past its obstacles, through its pickups, and otherwise down the middle.
class RacingLine {
public:
    RacingLine();

    const Engine::Route& Road() const { return *route_; }
    Engine::Vec3 PointAt(float distance) const;

    /// One over the radius of the road's bend there.
    float CurvatureAt(float distance) const;

private:
    struct Waypoint {
        float distance;
        float side;  ///< Metres to the right of the middle.
    };

    Waypoint Locate(const Engine::Vec3& point) const;
    float HalfWidthAt(float distance) const;
    void AvoidObstacles();
    float SideAt(float distance) const;

    Engine::AssetRef<Engine::Route> route_;
    std::vector<Waypoint> waypoints_;  ///< By rising distance.
};

}  // namespace Testing
