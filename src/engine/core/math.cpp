/*
 * Adds vector, angle and rotation maths to glm, taking and giving angles in degrees. Zero vectors
 * and parallel directions get a defined result where plain formulas would divide by zero.
 * FromEuler and ToEuler must keep to the same order of turns, or angles would not survive the way
 * there and back.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();

int SaturateToInt(double whole) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(whole)) return 0;
    // Casting a double beyond the range of int is undefined, so it is clamped first. A double
    // holds both limits exactly.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// Moves the negative half of atan2's range up: -90 becomes 270.
float ToFullCircle(float radians) {
    const float degrees = radians * DegreesPerRadian;
    // Rounding noise just below zero should read as 0, not as 360.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Quat Blend(const Quat& from, const Quat& to, float factor) {
    const float k = Clamp01(factor);
    // A quaternion and its negative are the same rotation. Taking the nearer one turns the short
    // way and keeps the sum from cancelling out.
    const Quat nearer = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - k) + nearer * k);
}

float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return target > value ? value + maxStep : value - maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 near 1000. The tiny floor lets 0 equal 0,
    // as the comparison is strict.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * SmallestFloat);
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b) < 1e-10f;
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

Vec3 Project(const Vec3& vector, const Vec3& direction) {
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared < SmallestFloat) return {};
    return direction * glm::dot(vector, direction) / lengthSquared;
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    return vector - Project(vector, normal);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * DegreesPerRadian;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = Angle(from, to);
    // From x to y about z is 90, and from y to x is -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::normalize(glm::angleAxis(degrees / DegreesPerRadian, Normalized(axis)));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees / DegreesPerRadian;
    // The rightmost turn applies first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon: a pitch of 100
    // comes back as 80, with yaw and roll half a turn away.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));

    // Facing straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along `z`. Another axis, not nearly parallel to `z`, takes its place.
    if (x == Vec3{}) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? Axis::Right : Axis::Forward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
