#pragma once

#include <functional>
#include <string>

#include "engine/scene/files/json.h"
#include "engine/scene/types/shape.h"

namespace Editor {

using SetFieldCall = std::function<void(const std::string& field, const Engine::Json& value)>;

/// Draws the fields of any described type from their JSON, and reports each one that the designer changes.
/// `from` is the object whose references they are, or null.
void EditFields(const Engine::TypeInfo& type, Engine::Json fields, const Engine::SceneObject* from,
                const SetFieldCall& set);

}  // namespace Editor
