#pragma once

#include "engine/mesh/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives an object its form, for the renderer and the mesh collider beside it.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

    AssetRef<Mesh> mesh;
};

}  // namespace Engine
