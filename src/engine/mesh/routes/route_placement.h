#pragma once

#include "engine/mesh/routes/route.h"
#include "engine/scene/component.h"

namespace Engine {

/// Puts its object on a route when it is created or edited. The object keeps its scale.
class RoutePlacement : public Component {
public:
    static void Describe(Type<RoutePlacement>& type);

    void OnEdited() override { Place(); }

    AssetRef<Route> route;
    std::string at = "start";  ///< As Route::DistanceOf reads it.
    float side = 0.0f;         ///< Metres to the right, at a route width of 1.
    float height = 0.0f;
    Vec3 rotation;         ///< Euler angles, from facing along the road.
    bool upright = false;  ///< Takes neither the road's pitch nor its bank.

private:
    void OnCreated() override { Place(); }

    void Place();
};

}  // namespace Engine
