#pragma once

#include <algorithm>

#include "engine/core/module.h"

namespace Engine {

/// How much the picture may cost: level 0 is low, 1 medium and 2 high.
class Quality : public Module<Quality> {
public:
    static constexpr int LevelCount = 3;

    static int Level() { return Current().level_; }

    /// Shows from the next drawing. An index out of range takes the nearest.
    static void SetLevel(int level) { Current().level_ = std::clamp(level, 0, LevelCount - 1); }

private:
    int level_ = 1;
};

}  // namespace Engine
