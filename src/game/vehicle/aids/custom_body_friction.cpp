/*
 * Switches the friction of one body material between two values as contacts come and go. The first
 * frame makes the material, hands it to the collider and subscribes to the controller's grounded
 * event. Contacts then choose a value through CustomBodyFrictionLogic, while landing on the wheels
 * or ending a contact returns to LowerBodyFriction.
 */
#include "game/vehicle/aids/custom_body_friction.h"

#include "engine/core/log.h"

using namespace Engine;

namespace Corvane {

void CustomBodyFriction::Describe(Type<CustomBodyFriction>& type) {
    type.Field("HalvexVehicleController", &CustomBodyFriction::HalvexVehicleController).Required();
    type.Field("bodyCollider", &CustomBodyFriction::bodyCollider);
    type.Field("LowerBodyFriction", &CustomBodyFriction::LowerBodyFriction);
    type.Field("UpperBodyFriction", &CustomBodyFriction::UpperBodyFriction);
    type.Callable("resetFrictionMatProperties", &CustomBodyFriction::resetFrictionMatProperties);
}

void CustomBodyFriction::OnFirstFrame() {
    bodyFrictionMaterial = std::make_shared<PhysicsMaterial>();
    bodyFrictionMaterial->bounciness = 0.0f;
    // With Minimum the lower friction of the two touching surfaces applies, so a value of 0 here
    // lets the body slide on any surface.
    bodyFrictionMaterial->frictionCombine = CombineMode::Minimum;
    bodyFrictionMaterial->bounceCombine = CombineMode::Minimum;
    resetFrictionMatProperties();

    if (bodyCollider) {
        bodyCollider->material = bodyFrictionMaterial;
    } else {
        Log::Error("BodyFriction: bodyCollider is Null");
    }
    HalvexVehicleController->VehicleEvents.OnGrounded.Subscribe(
        this, &CustomBodyFriction::resetFrictionMatProperties);
}

// Being grounded outweighs the place of the contact. With the default values, a touch at local y =
// 0.6 gives 0.5 in the air but 0 on the wheels. All contacts write to the same material, so the
// last one handled decides.
void CustomBodyFriction::CustomBodyFrictionLogic(const Contact& contact) {
    const bool isBelow = Object().WorldPose().ToLocal(contact.point).y < 0.0f;
    SetFriction(HalvexVehicleController->vehicleIsGrounded || isBelow ? LowerBodyFriction
                                                                      : UpperBodyFriction);
}

void CustomBodyFriction::SetFriction(float friction) {
    // The reset can be called by name before the first frame has made the material.
    if (!bodyFrictionMaterial) return;
    bodyFrictionMaterial->staticFriction = friction;
    bodyFrictionMaterial->dynamicFriction = friction;
}

}  // namespace Corvane
