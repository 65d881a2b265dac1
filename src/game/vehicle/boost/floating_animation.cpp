/*
 * Drives the object's position and rotation with up to three looping tweens. startPosition is the
 * fixed point that the bob is measured from, so it has to be recorded before any tween is made.
 * Every fresh start goes through InitializeAnimations, which kills the old tweens and builds those
 * that the flags ask for. Pausing, resuming and killing act on all three handles together.
 */
#include "game/vehicle/boost/floating_animation.h"

#include "engine/core/random.h"
#include "engine/tween/object_tweens.h"

using namespace Engine;

namespace Mirel::Utility {

void FloatingAnimation::Describe(Type<FloatingAnimation>& type) {
    using Self = FloatingAnimation;
    type.Heading("Floating Settings");
    type.Field("enableFloating", &Self::enableFloating)
        .Tooltip("Enable floating animation (up and down motion).");
    type.Field("floatAmplitude", &Self::floatAmplitude)
        .Range(0.1f, 2)
        .Tooltip("Height of the floating motion in units.");
    type.Field("floatDuration", &Self::floatDuration)
        .Range(0.5f, 5)
        .Tooltip("Duration of one complete float cycle (up and down).");
    type.Field("floatEase", &Self::floatEase).Tooltip("Easing curve for floating motion.");

    type.Heading("Rotation Settings");
    type.Field("enableRotation", &Self::enableRotation).Tooltip("Enable rotation animation.");
    type.Field("rotationDuration", &Self::rotationDuration)
        .Range(0.5f, 10)
        .Tooltip("Duration for one complete 360° rotation.");
    type.Field("rotateX", &Self::rotateX).Tooltip("Rotate on X axis as well for more dynamic motion.");
    type.Field("rotationDurationX", &Self::rotationDurationX)
        .Range(0.5f, 10)
        .Tooltip("Duration for one complete X-axis rotation.");

    type.Heading("Advanced Settings");
    type.Field("useLocalRotation", &Self::useLocalRotation)
        .Tooltip("Use local space for rotation instead of world space.");
    type.Field("randomizeStartPosition", &Self::randomizeStartPosition)
        .Tooltip("Add random offset to starting animation position for variety.");
    type.Field("rotationEase", &Self::rotationEase).Tooltip("Ease type for rotation.");

    type.Callable("PauseAnimation", &Self::PauseAnimation);
    type.Callable("ResumeAnimation", &Self::ResumeAnimation);
    type.Callable("ResetAnimation", &Self::ResetAnimation);
    type.Callable("UpdateStartPosition", &Self::UpdateStartPosition);
    type.Callable("SetAnimating", &Self::SetAnimating);
    type.Callable("RestartAnimation", &Self::RestartAnimation);
}

void FloatingAnimation::SetAnimating(bool animate) {
    // Includes handles whose tween was never made, such as rotationTweenX while rotateX is off, so
    // Tween has to accept calls on an empty handle.
    for (const Tween& tween : AllTweens()) animate ? tween.Resume() : tween.Pause();
}

void FloatingAnimation::ResetAnimation() {
    // The rotation is cleared before the tweens are rebuilt, because Spin reads the object's
    // rotation for its target in world space.
    Object().SetPositionAndRotation(startPosition, {});
    InitializeAnimations();
}

// The place is taken as it is at this moment, bob included: with a rest height of 1.0 and the
// object now at 1.3, the new rest height is 1.3. It must be stored before the reset, which moves
// the object to startPosition.
void FloatingAnimation::UpdateStartPosition() {
    startPosition = Object().Position();
    ResetAnimation();
}

void FloatingAnimation::OnFirstFrame() {
    startPosition = Object().Position();
    InitializeAnimations();
}

// The old tweens go first, or they would compete with the new ones for the same object. The enable
// flags are read only here, so a change to them shows at the next reset.
void FloatingAnimation::InitializeAnimations() {
    KillTweens();
    if (enableFloating) SetupFloatingAnimation();
    if (enableRotation) SetupRotationAnimation();
}

void FloatingAnimation::SetupFloatingAnimation() {
    // The starting height is also the other end of the bob. With an amplitude of 0.5, a height of
    // -0.25 makes the object travel between 0.25 below rest and 0.5 above it; without randomizing
    // it travels between rest and 0.5.
    const float height =
        randomizeStartPosition ? Blend(-floatAmplitude, floatAmplitude, Random::Range(0, 1)) : 0.0f;
    Object().SetPosition(startPosition + Axis::Up * height);
    // One leg takes half the duration, since going back and forth makes up the cycle: 2 s means 1
    // s each way.
    floatTween = TweenPosition(Object(), startPosition + Axis::Up * floatAmplitude, floatDuration * 0.5f)
                     .WithEase(floatEase)
                     .Looping(Loop::BackAndForth);
}

void FloatingAnimation::SetupRotationAnimation() {
    rotationTween = Spin(1, rotationDuration);
    // The x spin is an addition to the y spin, so rotateX has no effect while enableRotation is
    // off.
    if (rotateX) rotationTweenX = Spin(0, rotationDurationX);
}

/// `axis` is 0 for x and 1 for y.
Tween FloatingAnimation::Spin(int axis, float seconds) const {
    // In world space the other two angles keep their present values: (10, 20, 30) with axis 1
    // gives the target (10, 360, 30). In local mode the target is (0, 360, 0).
    Vec3 angles = useLocalRotation ? Vec3{} : ToEuler(Object().Rotation());
    angles[axis] = 360.0f;
    return TweenRotation(Object(), angles, seconds, useLocalRotation ? Space::Parent : Space::World)
        .WithEase(rotationEase)
        .Looping(useLocalRotation ? Loop::Restart : Loop::Incremental);
}

void FloatingAnimation::KillTweens() {
    for (const Tween& tween : AllTweens()) tween.Kill();
}

}  // namespace Mirel::Utility
