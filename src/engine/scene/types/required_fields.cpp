/*
 * Looks through a type's fields in the order they were described and names the first required one
 * whose value counts as empty, using the field's Shape to read it through a `void*`.
 */
#include "engine/scene/types/required_fields.h"

#include "engine/scene/types/shape.h"

namespace Engine {
namespace {

bool IsMissing(const Shape& shape, void* value) {
    switch (shape.kind) {
        case Shape::Kind::Object: return !*static_cast<Ref<SceneObject>*>(value);
        case Shape::Kind::Component: return !shape.getComponent(value);
        case Shape::Kind::Asset: return !shape.getAsset(value);
        case Shape::Kind::Curve: return static_cast<Curve*>(value)->IsEmpty();
        // Entries are tested before the length, and lists within lists by recursion. Three
        // references with the second empty are missing at i = 1; two floats are not missing, but
        // no floats are.
        case Shape::Kind::List:
            for (std::size_t i = 0; i < shape.size(value); ++i) {
                if (IsMissing(*shape.element, shape.at(value, i))) return true;
            }
            return shape.size(value) == 0;
        // Numbers, text, enumerations and records count as filled, whatever they hold.
        default: return false;
    }
}

}  // namespace

std::optional<std::string> FirstMissingField(const TypeInfo& type, void* instance) {
    for (const FieldInfo& field : type.fields) {
        if (field.isRequired && IsMissing(*field.shape, field.locate(instance))) return field.name;
    }
    return std::nullopt;
}

}  // namespace Engine
