#pragma once

#include <string_view>

#include "engine/scene/files/content_error.h"

namespace Engine {

/// Refuses an asset whose field is out of range, before that can cost time or memory.
template <class T>
void ExpectWithin(std::string_view field, T value, T least, T most) {
    if (!(value >= least && value <= most))
        throw ContentError("field '{}': expected {} to {}, not {}", field, least, most, value);
}

}  // namespace Engine
