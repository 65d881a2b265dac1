#pragma once

#include <string>

#include "engine/app/runtime.h"

namespace Editor {

/// Opens the editor on that scene, and returns when the designer closes it.
void RunEditorWindow(Engine::RuntimeSettings settings, const std::string& firstScene);

}  // namespace Editor
