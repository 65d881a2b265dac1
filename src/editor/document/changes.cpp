/*
 * Compares two JSON snapshots of one type and collects the path and new value of each field that
 * differs. Both must hold every field, records included, because at() throws for a missing key.
 */
#include "editor/document/changes.h"

#include "engine/scene/types/shape.h"

namespace Editor {

using namespace Engine;

void AddChanges(const TypeInfo& type, const Json& before, const Json& after, const JsonPath& at,
                std::vector<Change>& changes) {
    for (const FieldInfo& field : type.fields) {
        if (field.shape->kind == Shape::Kind::Record) {
            AddChanges(field.shape->type(), before.at(field.name), after.at(field.name), at / field.name,
                       changes);
        } else if (before.at(field.name) != after.at(field.name)) {
            changes.push_back({at / field.name, after.at(field.name)});
        }
    }
}

}  // namespace Editor
