/*
 * Turns a body while one of two keys is held. OnCreated settles which body that is, and the
 * physics step passes a signed amount to ApplyTorque, which relies on rb being set.
 */
#include "game/vehicle/aids/local_axis_torque_controller.h"

using namespace Engine;

void LocalAxisTorqueController::Describe(Type<LocalAxisTorqueController>& type) {
    type.Field("rb", &LocalAxisTorqueController::rb);
    type.Field("rotateLeftKey", &LocalAxisTorqueController::rotateLeftKey);
    type.Field("rotateRightKey", &LocalAxisTorqueController::rotateRightKey);
    type.Field("torqueAmount", &LocalAxisTorqueController::torqueAmount);
}

void LocalAxisTorqueController::OnCreated() {
    if (!rb) rb = Object().Get<Body>();
    // Without a body the component is switched off, because ApplyTorque uses rb unchecked.
    if (!rb) SwitchOffWithError("rb is not set and its object has no Body");
}

void LocalAxisTorqueController::OnPhysicsStep() {
    // The left key is tested first and gives the negative sign, so it wins when both are held.
    if (keys.IsHeld(rotateLeftKey)) {
        ApplyTorque(-torqueAmount);
    } else if (keys.IsHeld(rotateRightKey)) {
        ApplyTorque(torqueAmount);
    }
}
