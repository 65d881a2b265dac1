/*
 * Declares the one call that registers the vehicle components' types.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

void RegisterVehicle(Engine::TypeRegistry& types);
