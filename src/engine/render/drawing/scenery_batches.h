#pragma once

#include <vector>

#include "engine/render/drawing/model.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

/// Static scenery, merged into one mesh for each look. It is merged again only when it differs from
/// last time, so a level that restarts finds it ready.
class SceneryBatches {
public:
    /// Adds to the scenery of the picture at hand.
    void Add(MeshRenderer& renderer);

    /// Appends the batches of what was added since the last call.
    void Finish(LayerMask layers, std::vector<Model>& models);

private:
    struct Look {
        AssetRef<Material> material;
        Layer layer;
        bool castsShadows;
        bool receivesShadows;

        bool operator==(const Look&) const = default;
    };

    struct Placement {
        AssetRef<Mesh> mesh;
        Pose pose;
        Look look;

        bool operator==(const Placement&) const = default;
    };

    struct Batch {
        Look look;
        GpuMesh mesh;
    };

    void Merge();

    std::vector<Placement> added_;
    std::vector<Placement> merged_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
