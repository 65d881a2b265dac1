/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace Engine
