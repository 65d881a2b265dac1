#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawing/asset_cache.h"
#include "engine/render/drawing/scenery_batches.h"

namespace Engine {

/// Turns the Stage's mesh renderers into models, and keeps their meshes on the device.
class ModelList {
public:
    /// Good until the next call.
    std::span<const Model> Gather(LayerMask layers);

private:
    struct Uploaded {
        GpuMesh mesh;
        std::optional<std::uint32_t> revision;
    };

    const GpuMesh& MeshOf(MeshRenderer& renderer);

    AssetCache<Uploaded> meshes_;
    PackedMesh changed_;  ///< Kept for its memory.
    SceneryBatches scenery_;
    std::vector<Model> models_;
};

}  // namespace Engine
