/*
 * Finds the mesh through the filter on the same object, and judges by layer, blending and change
 * counters whether the renderer counts as static.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.RunsInEditor();
    type.Field("material", &MeshRenderer::material).Tooltip("None shows the vertex colours, lit.");
    type.Field("castsShadows", &MeshRenderer::castsShadows);
    type.Field("receivesShadows", &MeshRenderer::receivesShadows);
}

const AssetRef<Mesh>& MeshRenderer::ShownMesh() {
    // Gives the returned reference something lasting to refer to when there is no filter.
    static const AssetRef<Mesh> none;
    // The search is repeated until it succeeds, so a filter added later is found.
    if (!filter_) filter_ = Object().Get<MeshFilter>();
    return filter_ ? filter_->mesh : none;
}

bool MeshRenderer::IsStaticScenery() const {
    return LayerMask::Of({Layer::Ground, Layer::Scenery}).Contains(Object().layer) &&
           ShownMaterial().blending == Blending::Opaque && meshRevision_ == 0 &&
           Object().PoseVersion() == firstPoseVersion_;
}

}  // namespace Engine
