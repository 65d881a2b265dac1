#pragma once

#include "engine/mesh/landscape/terrain_mesh.h"
#include "engine/mesh/routes/route_mesh.h"

namespace Engine {

/// Upright copies of a mesh under a route, each with its lowest vertices drawn down to the ground.
/// There is none where the ground is too near, or where it would stand on a lower part of the route.
class PillarsMesh : public RouteMesh {
public:
    static void Describe(Type<PillarsMesh>& type);

    void OnLoaded() override;

    AssetRef<Mesh> mesh;  ///< Hangs from its origin, which is put on the road's surface.
    float spacing = 48.0f;
    AssetRef<TerrainMesh> terrain;
    float floor = 0.0f;  ///< The ground's height where there is no terrain.
    Color color;         ///< Multiplies the mesh's own colours.

private:
    void AddPillar(MeshBuilder& builder, float distance) const;
};

}  // namespace Engine
