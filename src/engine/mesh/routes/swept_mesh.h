#pragma once

#include "engine/mesh/routes/profile.h"
#include "engine/mesh/routes/route_mesh.h"

namespace Engine {

/// A profile drawn along a route: a road, a wall, a tunnel. Neighbouring faces meet exactly.
class SweptMesh : public RouteMesh {
public:
    static void Describe(Type<SweptMesh>& type);

    void OnLoaded() override;

    AssetRef<Profile> profile;
    float step = 4.0f;  ///< Metres from one cross-section to the next.

private:
    /// The distances of the cross-sections: both ends, and the multiples of the step between them.
    std::vector<float> Sections(Route::Stretch road) const;

    void Sweep(MeshBuilder& builder, Route::Stretch road) const;
    void Cap(MeshBuilder& builder, Route::Stretch road) const;
};

}  // namespace Engine
