/*
 * Turns a fixed offset about the world's up by the heading taken at the last cut plus a
 * rate-limited axis value, so the target's later turning leaves the camera's bearing alone.
 */
#include "engine/render/cameras/orbital_body.h"

namespace Engine {

void OrbitalBody::Describe(Type<OrbitalBody>& type) {
    type.Field("horizontalAxisValue", &OrbitalBody::horizontalAxisValue);
    type.Field("followOffset", &OrbitalBody::followOffset);
    type.Field("fastestTurn", &OrbitalBody::fastestTurn).Range(1.0f, 720.0f);
}

void OrbitalBody::Cut(const Pose& target) {
    heading_ = HeadingOf(target.rotation * Axis::Forward);
    // Starts at the axis value itself, so that a cut shows no sweep towards it.
    turned_ = horizontalAxisValue;
}

CameraBody::Placement OrbitalBody::Follow(const Pose& /*target*/, float seconds) {
    // At 180 degrees a second, a frame of 0.02 seconds turns at most 3.6 degrees.
    turned_ = MoveTowards(turned_, horizontalAxisValue, fastestTurn * seconds);
    return {.offset = AngleAxis(heading_ + turned_, Axis::Up) * followOffset};
}

}  // namespace Engine
