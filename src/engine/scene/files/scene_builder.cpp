/*
 * Builds the object tree in two passes. The first walks the blueprints depth first, creates each
 * object under its parent, sets its plain properties at once and attaches its components, while
 * their JSON is queued in `pending_`. The second reads the queued JSON into the components, when a
 * reference to any object in the tree can be resolved. Both passes wrap errors with file, object
 * and field or component key.
 */
#include "engine/scene/files/scene_builder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/field_reader.h"
#include "engine/scene/types/type_registry.h"

namespace Engine {
namespace {

// Accepted without being read, so that only a key nobody knows is an error.
bool IsReadWithBlueprint(std::string_view key) {
    return key == "name" || key == "template" || key == "overrides" || key == "children";
}

}  // namespace

std::unique_ptr<SceneObject> SceneBuilder::Build(std::span<const Blueprint> roots) {
    auto holder = std::make_unique<SceneObject>();
    SceneBuilder builder;
    for (const Blueprint& root : roots) builder.AddObject(root, *holder);
    for (const PendingFields& pending : builder.pending_) ReadFields(pending);
    return holder;
}

void SceneBuilder::AddObject(const Blueprint& blueprint, SceneObject& parent) {
    // Adopted before its properties are read, so that Path() in an error message includes the
    // parents.
    SceneObject& object = parent.Adopt(std::make_unique<SceneObject>());
    object.name = blueprint.name;
    for (const Blueprint::Entry& entry : blueprint.entries) {
        for (const auto& item : entry.json->items()) {
            Within(
                [&] {
                    return fmt::format("{}: object '{}': field '{}'", entry.file, object.Path(), item.key());
                },
                [&] { ReadProperty(item.key(), item.value(), entry.file, object); });
        }
    }
    // Waits for all entries, so a component from a later entry can serve as a companion and is not
    // doubled. Indexed because the list grows during the loop.
    for (int i = 0; i < object.ComponentCount(); ++i) object.AddCompanionsOf(object.ComponentAt(i).GetType());
    for (const Blueprint& child : blueprint.children) AddObject(child, object);
}

void SceneBuilder::ReadProperty(const std::string& key, const Json& value, const std::string& file,
                                SceneObject& object) {
    // The tree is still incomplete, so the reader gets no object here; ReadFields passes one.
    const FieldReader reader(nullptr);
    if (key == "tag") {
        object.tag = AsText(value);
    } else if (key == "layer") {
        object.layer = reader.Read<Layer>(value);
    } else if (key == "active") {
        // Set directly, since SetActive would refresh components that have no fields yet.
        object.active_ = AsBool(value);
    } else if (key == "position") {
        object.SetLocalPosition(reader.Read<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(FromEuler(reader.Read<Vec3>(value)));
    } else if (key == "scale") {
        object.SetLocalScale(reader.Read<Vec3>(value));
    } else if (key == "components") {
        for (const auto& item : ExpectObject(value).items()) {
            // Holds pointers into the blueprints, which must outlive the second pass.
            pending_.push_back({&ComponentFor(item.key(), object), &item.value(), &file});
        }
    } else if (!IsReadWithBlueprint(key)) {
        throw ContentError("an object has no such field");
    }
}

Component& SceneBuilder::ComponentFor(const std::string& key, SceneObject& object) {
    for (const auto& component : object.components_) {
        // The whole key must match, so a later entry with the same key adds to the same component.
        if (component->key_ == key) return *component;
    }
    // "Light#2" looks up the type "Light" but keeps its full key, which lets one object hold
    // several of a type.
    const TypeInfo* type = TypeRegistry::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->newComponent) throw ContentError("there is no component '{}'", key);
    Component& component = object.Attach(*type);
    component.key_ = key;
    return component;
}

void SceneBuilder::ReadFields(const PendingFields& pending) {
    Component& component = *pending.component;
    const Json& json = *pending.json;
    const auto place = [&] {
        return fmt::format("{}: object '{}': {}", *pending.file, component.Object().Path(), component.Key());
    };
    Within(place, [&] {
        // The cast to void* gives the start of the complete object, which can differ from the
        // Component address under multiple inheritance.
        FieldReader(&component.Object())
            .ReadFields(json, component.GetType(), dynamic_cast<void*>(&component), "enabled");
        if (!json.contains("enabled")) return;
        component.enabled_ =
            Within([] { return "field 'enabled'"; }, [&] { return AsBool(json["enabled"]); });
    });
}

}  // namespace Engine
