#pragma once

#include "engine/scene/types/type_registry.h"

/// Adds every type and start-up hook of the shipped game.
void RegisterGame(Engine::TypeRegistry& types);
