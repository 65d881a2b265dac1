#pragma once

#include "engine/mesh/routes/route_mesh.h"

namespace Engine {

/// Copies of a mesh at even distances along a route: posts, signs, arches.
class RepeatedMesh : public RouteMesh {
public:
    static void Describe(Type<RepeatedMesh>& type);

    void OnLoaded() override;

    AssetRef<Mesh> mesh;
    float spacing = 20.0f;
    float side = 0.0f;  ///< Metres to the right, at a route width of 1.
    float height = 0.0f;
    Vec3 rotation;  ///< Euler angles.
    Vec3 scale{1.0f};
    Color color;            ///< Multiplies the mesh's own colours.
    bool upright = false;   ///< Takes neither the road's pitch nor its bank.
    bool mirrored = false;  ///< Stands on the other side as well.
};

}  // namespace Engine
