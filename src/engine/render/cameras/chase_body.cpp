/*
 * Places a camera behind a moving target, by a heading and a slope that trail the target's own.
 * Cut sets this state at once; Follow measures the velocity from the last position, lets Steer and
 * AbsorbBumps update the state, and then builds the offsets from it.
 */
#include "engine/render/cameras/chase_body.h"

#include <algorithm>

#include "engine/render/cameras/catch_up.h"

namespace Engine {
namespace {

constexpr float SteepestSlope = 35.0f;
constexpr float LargestHeightLag = 0.6f;

float SlopeOf(const Vec3& direction) {
    const float slope = std::atan2(direction.y, std::hypot(direction.x, direction.z)) * DegreesPerRadian;
    return std::clamp(slope, -SteepestSlope, SteepestSlope);
}

/// 1 for a target on its wheels, 0 for one on its side, nose or roof, whose facing means nothing.
float Uprightness(const Quat& attitude) {
    // The height of the target's up axis is the cosine of its tilt: full up to about 41 degrees,
    // nothing beyond about 66.
    return glm::smoothstep(0.4f, 0.75f, (attitude * Axis::Up).y);
}

}  // namespace

void ChaseBody::Describe(Type<ChaseBody>& type) {
    type.Field("followOffset", &ChaseBody::followOffset);
    type.Field("aimOffset", &ChaseBody::aimOffset);
    type.Field("slopeShare", &ChaseBody::slopeShare).Range(0.0f, 1.0f);
    type.Heading("Damping");
    type.Field("turnDamping", &ChaseBody::turnDamping).Range(0.0f, 2.0f);
    type.Field("slopeDamping", &ChaseBody::slopeDamping).Range(0.0f, 2.0f);
    type.Field("heightDamping", &ChaseBody::heightDamping).Range(0.0f, 2.0f);
    type.Field("speedDamping", &ChaseBody::speedDamping).Range(0.0f, 2.0f);
    type.Heading("Sense of Speed");
    type.Field("fullSpeed", &ChaseBody::fullSpeed);
    type.Field("widening", &ChaseBody::widening).Range(0.0f, 30.0f);
    type.Field("pullBack", &ChaseBody::pullBack);
}

void ChaseBody::Cut(const Pose& target) {
    const Vec3 facing = target.rotation * Axis::Forward;
    // Replaces the whole state, so no earlier speed, climb rate or height lag carries over.
    motion_ = {target.position, HeadingOf(facing), SlopeOf(facing) * Uprightness(target.rotation)};
}

CameraBody::Placement ChaseBody::Follow(const Pose& target, float seconds) {
    // With no time passed there is no velocity to divide out, and the placement comes from the
    // state as it stands.
    if (seconds > 0.0f) {
        const Vec3 velocity = (target.position - motion_.position) / seconds;
        motion_.position = target.position;
        motion_.speed = Blend(motion_.speed, glm::length(velocity), CatchUp(speedDamping, seconds));
        Steer(target.rotation, velocity, seconds);
        AbsorbBumps(velocity.y, seconds);
    }

    const Quat way = FromEuler({-motion_.slope * slopeShare, motion_.heading, 0.0f});
    const Vec3 lag = Axis::Up * motion_.heightLag;
    const float pace = Clamp01(motion_.speed / fullSpeed);
    // The lag goes into both offsets, so a bump shifts the view up or down without tilting it.
    return {way * (followOffset - Axis::Forward * pullBack * pace) + lag, way * aimOffset + lag,
            widening * pace};
}

void ChaseBody::Steer(const Quat& attitude, const Vec3& velocity, float seconds) {
    // A target that crawls or reverses is seen from its own back; one under way, from where it came.
    const float onwardSpeed = glm::dot(velocity, AngleAxis(motion_.heading, Axis::Up) * Axis::Forward);
    const float byTravel = glm::smoothstep(3.0f, 14.0f, onwardSpeed);
    // On its roof and slow, a target gets no weight from either side: the heading then holds,
    // while the slope eases back to level.
    const float byFacing = (1.0f - byTravel) * Uprightness(attitude);
    const Vec3 facing = attitude * Axis::Forward;

    const auto turnTo = [&](const Vec3& way) {
        // The remainder picks the shorter way round: from 170 to -170 degrees it gives 20, not
        // -340.
        return std::remainder(HeadingOf(way) - motion_.heading, 360.0f);
    };
    const float turn = byTravel * turnTo(velocity) + byFacing * turnTo(facing);
    motion_.heading = std::remainder(motion_.heading + turn * CatchUp(turnDamping, seconds), 360.0f);

    const float slope = byTravel * SlopeOf(velocity) + byFacing * SlopeOf(facing);
    motion_.slope = Blend(motion_.slope, slope, CatchUp(slopeDamping, seconds));
}

void ChaseBody::AbsorbBumps(float climbRate, float seconds) {
    // Only the unexpected share of a rise or fall is lagged behind, so a steady slope leaves no lag.
    motion_.climbRate = Blend(motion_.climbRate, climbRate, CatchUp(heightDamping, seconds));
    // A sudden climb at 2 metres a second out of level travel, with a damping of 0.2, gives nearly
    // -0.4 at first, so the camera stays below. It fades as the average catches up.
    const float surprise = (motion_.climbRate - climbRate) * heightDamping;
    // Small lags pass almost unchanged and large ones level off below the limit: -0.4 becomes
    // about -0.35.
    const float softened = LargestHeightLag * std::tanh(surprise / LargestHeightLag);
    motion_.heightLag = Blend(motion_.heightLag, softened, CatchUp(heightDamping, seconds));
}

}  // namespace Engine
