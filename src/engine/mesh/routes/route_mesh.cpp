/*
 * Turns the two named places of a route mesh into distances and leaves out the gaps, as stretches
 * for sweeping or as single stations for copies.
 */
#include "engine/mesh/routes/route_mesh.h"

#include "engine/mesh/expect_within.h"

namespace Engine {

void RouteMesh::Describe(Type<RouteMesh>& type) {
    type.Field("route", &RouteMesh::route).Required();
    type.Field("from", &RouteMesh::from);
    type.Field("to", &RouteMesh::to);
}

Route::Stretch RouteMesh::Whole() const {
    const Route::Stretch whole{route->DistanceOf(from), route->DistanceOf(to)};
    if (whole.from > whole.to) throw ContentError("'{}' lies beyond '{}'", from, to);
    return whole;
}

std::vector<Route::Stretch> RouteMesh::Roads() const {
    return route->RoadWithin(Whole());
}

std::vector<float> RouteMesh::Stations(float spacing) const {
    ExpectWithin("spacing", spacing, 1.0f, MeshBuilder::Reach);
    const Route::Stretch whole = Whole();
    std::vector<float> stations;
    // Gaps do not restart the count: from 0 at a spacing of 20, a gap from 30 to 50 drops 40 and
    // the next station is 60.
    for (float distance = whole.from; distance <= whole.to; distance += spacing) {
        if (!route->IsGapAt(distance)) stations.push_back(distance);
    }
    return stations;
}

}  // namespace Engine
