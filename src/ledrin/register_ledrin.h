/*
 * Declares the one call that registers the framework's types.
 */
#pragma once

#include "engine/scene/types/type_registry.h"

namespace Ledrin {

void RegisterLedrin(Engine::TypeRegistry& types);

}  // namespace Ledrin
