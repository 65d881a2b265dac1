/*
 * Declares the one call that makes the tutorial types known.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

void RegisterTutorial(Engine::TypeRegistry& types);
