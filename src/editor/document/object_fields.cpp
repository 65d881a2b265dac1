#include "editor/document/object_fields.h"

namespace Editor {

using namespace Engine;

void ObjectFields::Describe(Type<ObjectFields>& type) {
    type.Field("active", &ObjectFields::active);
    type.Field("tag", &ObjectFields::tag);
    type.Field("layer", &ObjectFields::layer);
    type.Field("position", &ObjectFields::position);
    type.Field("rotation", &ObjectFields::rotation);
    type.Field("scale", &ObjectFields::scale);
}

ObjectFields ObjectFields::Of(const SceneObject& object) {
    // To hundredths of a degree: an angle that has been through a quaternion comes back with noise.
    const Vec3 angles = glm::round(ToEuler(object.LocalRotation()) * 100.0f) / 100.0f;
    return {object.IsActive(), object.tag, object.layer, object.LocalPosition(), angles, object.LocalScale()};
}

void ObjectFields::ApplyTo(SceneObject& object) const {
    object.tag = tag;
    object.layer = layer;
    object.SetLocalPose({position, FromEuler(rotation), scale});
    object.SetActive(active);
}

}  // namespace Editor
