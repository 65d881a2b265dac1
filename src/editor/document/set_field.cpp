/*
 * Writes a JSON value into a described field of a live instance, as one step that either succeeds
 * or is undone. The old content is kept as JSON while the new value is checked and read in. A
 * ContentError on the way puts the old content back and is thrown on with the type and field
 * named.
 */
#include "editor/document/set_field.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "editor/document/field_writer.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/field_reader.h"

namespace Editor {

using namespace Engine;

namespace {

const FieldInfo& ExpectField(const TypeInfo& type, const std::string& name) {
    if (const FieldInfo* field = type.FindField(name)) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo& field : type.fields) names.push_back(field.name);
    throw ContentError("{} has no field '{}'. Its fields are: {}", type.name, name, fmt::join(names, ", "));
}

void ExpectInRange(const FieldInfo& field, const Json& value) {
    // Values that are not numbers pass here and are left to FieldReader. Both ends of the range
    // are allowed.
    if (!field.range || !value.is_number()) return;
    if (AsFloat(value) < field.range->min || AsFloat(value) > field.range->max) {
        throw ContentError("expected {} to {}", field.range->min, field.range->max);
    }
}

}  // namespace

void SetField(const SceneObject* from, const TypeInfo& type, void* instance, const std::string& name,
              const Json& value) {
    const FieldInfo& field = ExpectField(type, name);
    void* place = field.locate(instance);
    // Taken before the read, since a read that throws could leave the field half written.
    const Json before = FieldWriter(from).Write(*field.shape, place);
    try {
        ExpectInRange(field, value);
        FieldReader(from).Read(value, *field.shape, place);
    } catch (const ContentError& error) {
        FieldReader(from).Read(before, *field.shape, place);
        throw ContentError("{}: field '{}': {}", type.name, name, error.what());
    }
}

}  // namespace Editor
