/*
 * Declares the one call that registers the types of rendering.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

namespace Engine {

void RegisterRender(TypeRegistry& types);

}  // namespace Engine
