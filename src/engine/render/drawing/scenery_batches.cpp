/*
 * Gathers one picture's placements in a list, which Finish compares, order included, with the list
 * last merged. If they differ it rebuilds the batches; then it empties the list for the next
 * picture and appends a model for each batch on a wanted layer.
 */
#include "engine/render/drawing/scenery_batches.h"

#include <algorithm>

namespace Engine {

void SceneryBatches::Add(MeshRenderer& renderer) {
    const SceneObject& object = renderer.Object();
    const Look look{renderer.material, object.layer, renderer.castsShadows, renderer.receivesShadows};
    added_.push_back({renderer.ShownMesh(), object.WorldPose(), look});
}

void SceneryBatches::Finish(LayerMask layers, std::vector<Model>& models) {
    if (added_ != merged_) {
        merged_ = added_;
        Merge();
    }
    added_.clear();

    for (const auto& [look, mesh] : batches_) {
        if (!layers.Contains(look.layer)) continue;
        const Material* material = look.material ? look.material.get() : &Material::Plain();
        // The models point into the batches, so they hold only until the next merge.
        models.push_back({&mesh, material, {}, look.castsShadows, look.receivesShadows, true});
    }
}

void SceneryBatches::Merge() {
    batches_.clear();
    for (const Placement& first : merged_) {
        // The first placement of a look gathers all that share it: looks A, B, A make two batches.
        if (std::ranges::find(batches_, first.look, &Batch::look) != batches_.end()) continue;
        PackedMesh packed;
        for (const Placement& placement : merged_) {
            if (placement.look == first.look) packed.Add(*placement.mesh, placement.pose);
        }
        batches_.push_back({first.look});
        batches_.back().mesh.UploadInChunks(std::move(packed));
    }
}

}  // namespace Engine
