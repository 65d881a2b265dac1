#pragma once

#include "engine/mesh/mesh_filter.h"
#include "engine/physics/colliders/collider.h"

namespace Engine {

/// The surface of a mesh, for scenery and triggers. On a body it acts as the box around it.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type) {
        type.Inherits<Collider>();
        type.Field("mesh", &MeshCollider::mesh).Tooltip("Leave empty to use the mesh filter's.");
    }

    AssetRef<Mesh> mesh;

    Form WorldForm() const override {
        const Ref<MeshFilter> filter = mesh ? nullptr : Object().Get<MeshFilter>();
        return {Form::Kind::Mesh, Object().WorldPose(), filter ? filter->mesh : mesh};
    }
};

}  // namespace Engine
