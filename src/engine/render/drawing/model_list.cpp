/*
 * Collects models from the Stage's mesh renderers, uploading a mesh when its revision differs from
 * the one last sent. Static scenery goes to the batches whatever its layer, and Finish receives
 * the layers and the model list once all of it has been added.
 */
#include "engine/render/drawing/model_list.h"

namespace Engine {

std::span<const Model> ModelList::Gather(LayerMask layers) {
    meshes_.DropOrphans();
    models_.clear();
    for (MeshRenderer* renderer : Stage::All<MeshRenderer>()) {
        if (!renderer->ShownMesh()) continue;
        if (renderer->IsStaticScenery()) {
            scenery_.Add(*renderer);
        } else if (layers.Contains(renderer->Object().layer)) {
            // The pointer to the mesh survives later insertions, since an unordered_map does not
            // move its elements when it grows.
            models_.push_back({&MeshOf(*renderer), &renderer->ShownMaterial(), renderer->Object().DrawnPose(),
                               renderer->castsShadows, renderer->receivesShadows});
        }
    }
    scenery_.Finish(layers, models_);
    return models_;
}

const GpuMesh& ModelList::MeshOf(MeshRenderer& renderer) {
    const AssetRef<Mesh>& source = renderer.ShownMesh();
    Uploaded& uploaded = meshes_.Get(source, [] { return Uploaded{}; });
    // An empty revision equals no number, so a new entry is uploaded even at revision 0.
    if (uploaded.revision == renderer.MeshRevision()) return uploaded.mesh;

    uploaded.revision = renderer.MeshRevision();
    if (uploaded.revision == 0u) {
        PackedMesh packed;
        packed.Add(*source);
        uploaded.mesh.UploadInChunks(std::move(packed));
    } else {
        changed_.vertices.clear();
        changed_.triangles.clear();
        changed_.triangles.reserve(source->triangles.size() / 3);
        changed_.Add(*source);
        uploaded.mesh.UploadWhole(changed_, source->bounds);
    }
    return uploaded.mesh;
}

}  // namespace Engine
