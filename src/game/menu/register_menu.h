/*
 * Declares the one call that enters the menu's types in a registry.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

void RegisterMenu(Engine::TypeRegistry& types);
