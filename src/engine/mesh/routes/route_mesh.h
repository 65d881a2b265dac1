#pragma once

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/routes/route.h"

namespace Engine {

/// A mesh that lies along a stretch of a route, in the route's space, and leaves out the gaps.
class RouteMesh : public Mesh {
public:
    static void Describe(Type<RouteMesh>& type);

    AssetRef<Route> route;
    std::string from = "start";  ///< Places, as Route::DistanceOf reads them.
    std::string to = "end";

protected:
    std::vector<Route::Stretch> Roads() const;

    /// The distances, `spacing` apart from the stretch's start on, at which there is road.
    std::vector<float> Stations(float spacing) const;

private:
    Route::Stretch Whole() const;
};

}  // namespace Engine
