#pragma once

#include <cstdint>

#include "engine/mesh/mesh_filter.h"
#include "engine/render/material.h"
#include "engine/render/stage.h"

namespace Engine {

/// Draws the mesh of the MeshFilter beside it, if there is one, at the object's drawn pose.
class MeshRenderer : public Staged<MeshRenderer> {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// For code that keeps a mutable mesh and has changed it: the next drawing takes it up again.
    void MarkMeshChanged() { ++meshRevision_; }
    std::uint32_t MeshRevision() const { return meshRevision_; }

    /// Empty when there is nothing to draw.
    const AssetRef<Mesh>& ShownMesh();
    const Material& ShownMaterial() const { return material ? *material : Material::Plain(); }

    /// Opaque, on the layer Ground or Scenery, and so far neither moved nor changed: it is drawn in batches.
    bool IsStaticScenery() const;

    AssetRef<Material> material;  ///< None is Material::Plain.
    bool castsShadows = true;
    bool receivesShadows = true;

private:
    void OnFirstFrame() override { firstPoseVersion_ = Object().PoseVersion(); }

    Ref<MeshFilter> filter_;
    std::uint32_t meshRevision_ = 0;
    std::uint32_t firstPoseVersion_ = 0;
};

}  // namespace Engine
