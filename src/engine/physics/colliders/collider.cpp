/*
 * Ties a collider to the current Physics: it is added when enabled, removed when disabled and
 * noted as changed when moved.
 */
#include "engine/physics/colliders/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.RunsInEditor();
    type.Field("isTrigger", &Collider::isTrigger).Tooltip("Reports the bodies that enter, and stops none.");
    type.Field("material", &Collider::material);
}

// Looked up afresh on each call, so the answer follows changes in the hierarchy.
Ref<Body> Collider::AttachedBody() const {
    return Object().GetInParents<Body>();
}

void Collider::OnEnabled() {
    Physics::Current().Add(*this);
}

void Collider::OnDisabled() {
    Physics::Current().Remove(*this);
}

void Collider::OnMoved() {
    Physics::Current().NoteChanged(*this);
}

}  // namespace Engine
