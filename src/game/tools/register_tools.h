#pragma once

#include "engine/scene/types/type_registry.h"

/// For the editor: the game ships without these.
void RegisterTools(Engine::TypeRegistry& types);
