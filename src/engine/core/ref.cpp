/*
 * Holds the one throw that dereferencing an empty Ref reaches.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is unset or whose target was destroyed");
}

}  // namespace Engine
