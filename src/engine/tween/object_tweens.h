#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

// Tweens of an object's placement. The object is their target.
namespace Engine {

class SceneObject;

enum class Space { World, Parent };

Tween TweenPosition(SceneObject& object, const Vec3& worldPosition, float seconds);

/// Goes the whole way from the current angles to `degrees`: to 360 from 0 is a full turn.
Tween TweenRotation(SceneObject& object, const Vec3& degrees, float seconds, Space space);

Tween TweenScale(SceneObject& object, const Vec3& scale, float seconds);

/// Kicks the scale out by `amount` and lets it ring back to where it was. `vibrato` is the number of
/// swings; `elasticity`, 0 to 1, is how far those against the kick go.
Tween PunchScale(SceneObject& object, const Vec3& amount, float seconds, int vibrato, float elasticity);

}  // namespace Engine
