#pragma once

#include "engine/mesh/mesh_builder.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// A mesh in its place within a larger one.
struct MeshPart {
    static void Describe(Type<MeshPart>& type);

    void AddTo(MeshBuilder& builder) const;

    AssetRef<Mesh> mesh;
    Vec3 position;
    Vec3 rotation;  ///< Euler angles.
    Vec3 scale{1.0f};
    Color color;  ///< Multiplies the mesh's own colours.

    /// Each copy is the one before, turned about the composite's origin and then moved.
    int copies = 1;
    Vec3 stepRotation;
    Vec3 step;

    bool mirrored = false;  ///< Adds it all again on the other side of x = 0.
};

/// Several meshes as one.
class CompositeMesh : public Mesh {
public:
    static void Describe(Type<CompositeMesh>& type);

    void OnLoaded() override;

    std::vector<MeshPart> parts;
};

}  // namespace Engine
