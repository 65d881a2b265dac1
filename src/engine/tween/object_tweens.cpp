/*
 * Builds tweens that move, turn, scale or punch a scene object by giving Tween closures bound to
 * it. The closures hold the object by reference, so it is also the tween's target, and Tweens no
 * longer seeks a tween whose target is gone.
 */
#include "engine/tween/object_tweens.h"

#include <cmath>

#include "engine/scene/component.h"

namespace Engine {

Tween TweenPosition(SceneObject& object, const Vec3& worldPosition, float seconds) {
    const auto get = [&object] { return object.Position(); };
    const auto set = [&object](const Vec3& position) { object.SetPosition(position); };
    return Tween::To(object, get, set, worldPosition, seconds);
}

Tween TweenRotation(SceneObject& object, const Vec3& degrees, float seconds, Space space) {
    const bool inWorld = space == Space::World;
    const auto get = [&object, inWorld] {
        return ToEuler(inWorld ? object.Rotation() : object.LocalRotation());
    };
    const auto set = [&object, inWorld](const Vec3& angles) {
        inWorld ? object.SetRotation(FromEuler(angles)) : object.SetLocalRotation(FromEuler(angles));
    };
    return Tween::To(object, get, set, degrees, seconds);
}

Tween TweenScale(SceneObject& object, const Vec3& scale, float seconds) {
    const auto get = [&object] { return object.LocalScale(); };
    const auto set = [&object](const Vec3& next) { object.SetLocalScale(next); };
    return Tween::To(object, get, set, scale, seconds);
}

Tween PunchScale(SceneObject& object, const Vec3& amount, float seconds, int vibrato, float elasticity) {
    // Shared, since the begin closure writes it and the apply closure reads it.
    const auto rest = std::make_shared<Vec3>();
    const auto apply = [=, &object](float progress) {
        // With vibrato 2 and elasticity 0.5, progress 0.25 gives 0.75 of the amount and progress
        // 0.75 gives -0.25 * 0.5 = -0.125. The last factor fades to 0, so the scale ends at rest.
        const float swing = std::sin(progress * Pi * static_cast<float>(vibrato)) * (1.0f - progress);
        object.SetLocalScale(*rest + amount * (swing < 0.0f ? swing * elasticity : swing));
    };
    // Linear keeps the swings evenly spaced; the default OutQuad would crowd them towards the
    // start.
    return Tween::Run(object, seconds, apply, [rest, &object] { *rest = object.LocalScale(); })
        .WithEase(Ease::Linear);
}

}  // namespace Engine
