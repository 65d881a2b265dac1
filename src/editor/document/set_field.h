#pragma once

#include <string>

#include "engine/scene/files/json.h"
#include "engine/scene/types/shape.h"

namespace Editor {

/// Sets one described field, with references as seen from `from`. For an unknown field, or a value that
/// does not suit it or lies outside its range, it throws a ContentError and leaves the field as it was.
void SetField(const Engine::SceneObject* from, const Engine::TypeInfo& type, void* instance,
              const std::string& name, const Engine::Json& value);

}  // namespace Editor
