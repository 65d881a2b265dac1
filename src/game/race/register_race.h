/*
 * Declares the call through which RegisterGame adds the race's types.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

void RegisterRace(Engine::TypeRegistry& types);
