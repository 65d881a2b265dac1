/*
 * Completes a field's description through setters that return the same field, so that they chain
 * after Type::Field, and finds fields by name. The chain must end before the next field is added,
 * which may move the vector's entries.
 */
#include "engine/scene/types/type_info.h"

#include <algorithm>

namespace Engine {

FieldInfo& FieldInfo::Tooltip(std::string text) {
    tooltip = std::move(text);
    return *this;
}

FieldInfo& FieldInfo::Range(float min, float max) {
    range = Limits{min, max};
    return *this;
}

FieldInfo& FieldInfo::Lines(int count) {
    lines = count;
    return *this;
}

FieldInfo& FieldInfo::Hidden() {
    isHidden = true;
    return *this;
}

FieldInfo& FieldInfo::ReadOnly() {
    isReadOnly = true;
    return *this;
}

FieldInfo& FieldInfo::Required() {
    isRequired = true;
    return *this;
}

// Of two fields with one name, the first described is found.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return field == fields.end() ? nullptr : &*field;
}

}  // namespace Engine
