#pragma once

#include "engine/scene/types/type_info.h"

namespace Editor {

// Menu entries under the types' own menu paths. Each gives the type that was picked, or null.

const Engine::TypeInfo* PickComponentType();
const Engine::TypeInfo* PickAssetType();

}  // namespace Editor
