#pragma once

#include <optional>
#include <string>

namespace Engine {

/// What went wrong; empty when nothing did.
using ServiceError = std::optional<std::string>;

}  // namespace Engine
