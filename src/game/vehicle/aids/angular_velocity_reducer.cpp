/*
 * Takes part of a body's spin away about one local axis and leaves the rest of its rotation alone.
 */
#include "game/vehicle/aids/angular_velocity_reducer.h"

#include "engine/core/log.h"

using namespace Engine;

void AngularVelocityReducer::Describe(Type<AngularVelocityReducer>& type) {
    type.Field("rb", &AngularVelocityReducer::rb);
    type.Callable("cancelAngularSpeed_local_X", &AngularVelocityReducer::cancelAngularSpeed_local_X);
    type.Callable("cancelAngularSpeed_local_Y", &AngularVelocityReducer::cancelAngularSpeed_local_Y);
    type.Callable("cancelAngularSpeed_local_Z", &AngularVelocityReducer::cancelAngularSpeed_local_Z);
}

void AngularVelocityReducer::OnFirstFrame() {
    if (!rb) rb = Object().Get<Body>();
}

void AngularVelocityReducer::CancelLocalAxisAngularSpeed(float percentage, const Vec3& localAxis) {
    if (!rb) return Log::Error("AngularVelocityReducer: the physics body is neither assigned nor found");
    const Vec3 spin = rb->AngularVelocity();
    // The local axis is turned into world space to match the spin. A spin of 4 about it with a
    // share of 0.25 drops to 3, and the clamp keeps a share above 1 from reversing it.
    rb->SetAngularVelocity(spin - Clamp01(percentage) * Project(spin, rb->Object().Rotation() * localAxis));
}
