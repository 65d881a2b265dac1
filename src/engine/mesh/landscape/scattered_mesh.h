#pragma once

#include "engine/core/random.h"
#include "engine/mesh/landscape/terrain_mesh.h"

namespace Engine {

/// Copies of meshes strewn over a terrain, near its route but clear of it. A Vec2 is a least and a most.
class ScatteredMesh : public Mesh {
public:
    static void Describe(Type<ScatteredMesh>& type);

    void OnLoaded() override;

    AssetRef<TerrainMesh> terrain;
    std::vector<AssetRef<Mesh>> meshes;
    int count = 100;  ///< There are fewer if suitable ground is hard to find.
    int seed = 0;
    std::string from = "start";  ///< Places on the terrain's route.
    std::string to = "end";
    Vec2 distance{14.0f, 160.0f};  ///< Metres from the route; copies stand thicker near it.
    Vec2 heights{-1e4f, 1e4f};     ///< Of the ground that suits. Water never does, unless they are lifted.
    float steepest = 30.0f;        ///< Degrees.
    Vec2 scale{0.8f, 1.3f};
    Vec2 lift;             ///< Metres above the ground.
    Color color;           ///< Multiplies the meshes' own colours.
    float mottle = 0.12f;  ///< The share by which a copy may be darker.

private:
    Vec3 PickSpot(RandomStream& random) const;
    bool Suits(const Vec3& ground, float radius) const;
};

}  // namespace Engine
