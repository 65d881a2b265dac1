#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/service_player.h"

namespace Engine {

struct BoardScore {
    int rank = 0;  ///< From 1. Of equal values the earlier ranks higher.
    ServicePlayer player;
    std::int64_t value = 0;       ///< Lower is better.
    std::int64_t reportedAt = 0;  ///< Unix time.
    std::string tag;
};

using BoardScores = std::vector<BoardScore>;

/// The last 24 hours, the last seven days, or ever.
enum class BoardWindow { Daily, Weekly, AllTime };

enum class BoardPage { Top, AroundPlayer };

}  // namespace Engine
