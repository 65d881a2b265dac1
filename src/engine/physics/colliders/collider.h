#pragma once

#include "engine/physics/colliders/form.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace Engine {

class Body;

/// Makes its object solid, or a trigger. It is part of the nearest body on or above its object, and
/// scenery when there is none. It follows its object's pose and scale.
///
/// Scenery is not watched, so that it costs nothing: when code gives it another size or mesh, that
/// counts as soon as it is moved or switched on, and otherwise after a moment.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger stops nothing. When a body enters it, both objects get one OnTriggerEntered.
    bool isTrigger = false;
    AssetRef<PhysicsMaterial> material;  ///< Without one, a material's defaults apply.

    /// Empty for scenery.
    Ref<Body> AttachedBody() const;

    Bounds WorldBounds() const { return WorldForm().WorldBounds(); }
    virtual Form WorldForm() const = 0;

private:
    friend class SolidIndex;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    std::optional<std::size_t> slot_;  ///< Its place in the index while it runs.
};

}  // namespace Engine
