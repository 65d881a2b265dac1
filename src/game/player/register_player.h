/*
 * Declares the single entry point that registers the player types.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

void RegisterPlayer(Engine::TypeRegistry& types);
