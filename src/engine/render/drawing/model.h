#pragma once

#include "engine/render/drawing/frustum.h"
#include "engine/render/drawing/gpu_mesh.h"
#include "engine/render/material.h"

namespace Engine {

/// A mesh in its place, as one picture draws it.
struct Model {
    const GpuMesh* mesh;
    const Material* material;
    Pose pose;
    bool castsShadows = false;
    bool receivesShadows = false;
    bool isStaticScenery = false;

    bool IsOpaque() const { return material->blending == Blending::Opaque; }
};

/// What one draw call draws.
struct Piece {
    const Model* model;
    const GpuMesh::Chunk* chunk;
    Bounds bounds;       ///< In the world.
    float order = 0.0f;  ///< The lowest is drawn first.
};

/// Calls `visit` with each Piece of the model that may be in view.
template <class Visit>
void ForPiecesIn(const Frustum& frustum, const Model& model, Visit&& visit) {
    const Mat4 toWorld = model.pose.Matrix();
    for (const GpuMesh::Chunk& chunk : model.mesh->Chunks()) {
        const Bounds bounds = Transformed(chunk.bounds, toWorld);
        if (frustum.Touches(bounds)) visit(Piece{&model, &chunk, bounds});
    }
}

/// Has the device leave out the triangles that face away or, with `fronts`, those that face the view.
/// A two-sided model keeps them all.
void CullFacesOf(const Model& model, bool fronts = false);

}  // namespace Engine
