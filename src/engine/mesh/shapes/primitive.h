#pragma once

#include "engine/mesh/mesh_builder.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// A simple form of one colour, centred on its origin.
class Primitive : public Mesh {
public:
    static void Describe(Type<Primitive>& type);

    void OnLoaded() final;

    Color color;
    bool smooth = false;

private:
    /// Adds flat faces.
    virtual void Build(MeshBuilder& builder) const = 0;

    void SmoothNormals();
};

}  // namespace Engine
