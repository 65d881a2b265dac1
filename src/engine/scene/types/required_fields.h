#pragma once

#include <optional>
#include <string>

#include "engine/scene/types/type_info.h"

namespace Engine {

/// The name of the first required field of `instance` that is empty, or is a list with an empty entry.
std::optional<std::string> FirstMissingField(const TypeInfo& type, void* instance);

}  // namespace Engine
