/*
 * Declares the entry point for registering mesh types, with the registry only forward-declared.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterMeshes(TypeRegistry& types);

}  // namespace Engine
