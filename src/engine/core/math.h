#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
// These operations are guarded: a degenerate argument gives a stated result, never NaN.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as the identity, as vectors start at zero.
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = 3.1415927f;
inline constexpr float DegreesPerRadian = 57.29578f;

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

/// From `from` to `to`, with `factor` clamped to 0..1.
template <class T>
T Blend(const T& from, const T& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// The normalised component-wise blend, the short way round.
Quat Blend(const Quat& from, const Quat& to, float factor);

float MoveTowards(float value, float target, float maxStep);

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Less than 1e-5 apart.
bool Approximately(const Vec3& a, const Vec3& b);

/// Halves go to the even neighbour. Saturates; NaN gives 0.
int RoundToInt(float value);

/// Saturates; NaN gives 0.
int FloorToInt(float value);

inline float LengthSquared(const Vec3& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector no longer than 1e-5.
Vec3 Normalized(const Vec3& vector);

/// The share of `vector` along `direction`; zero for a zero direction.
Vec3 Project(const Vec3& vector, const Vec3& direction);

/// `vector` without its share along `normal`.
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);

/// 0 to 180; 0 when either vector vanishes.
float Angle(const Vec3& a, const Vec3& b);

/// Negative when the turn from `from` to `to` goes against `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// Points z along `forward` with y as near `up` as it can be; the identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

}  // namespace Engine
