#include "engine/render/cameras/orbital_body.h"

namespace Engine {

void OrbitalBody::Describe(Type<OrbitalBody>& type) {
    type.Field("horizontalAxisValue", &OrbitalBody::horizontalAxisValue);
    type.Field("followOffset", &OrbitalBody::followOffset);
}

void OrbitalBody::Cut(const Pose& target) {
    heading_ = HeadingOf(target.rotation * Axis::Forward);
}

CameraBody::Placement OrbitalBody::Follow(const Pose& /*target*/, float /*seconds*/) {
    return {.offset = AngleAxis(heading_ + horizontalAxisValue, Axis::Up) * followOffset};
}

}  // namespace Engine
