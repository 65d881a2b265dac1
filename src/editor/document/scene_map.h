#pragma once

#include <string>
#include <vector>

#include "editor/document/json_text.h"
#include "engine/scene/component.h"

namespace Editor {

/// Where in a scene's file an edit of one object belongs: in its own entry or, for a part of a
/// template, among the overrides of the object that placed the template.
struct MappedObject {
    Engine::Ref<Engine::SceneObject> object;
    JsonPath path;
};

/// Of the scene that has just been loaded for editing, in hierarchy order.
std::vector<MappedObject> MapScene(const std::string& file);

}  // namespace Editor
