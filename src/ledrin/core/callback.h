#pragma once

#include <functional>

namespace Ledrin::Core {

/// A completion. It may be empty wherever one is asked for.
using Callback = std::function<void()>;

inline void Invoke(const Callback& callback) {
    if (callback) callback();
}

}  // namespace Ledrin::Core
