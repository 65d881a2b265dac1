#pragma once

#include <cstdint>
#include <limits>

/// One level's results. Times are seconds; the two bests may come from different runs.
struct LevelRecord {
    static constexpr float NoBestTime = std::numeric_limits<float>::max();
    static constexpr int NoBestRespawns = std::numeric_limits<int>::max();

    LevelRecord() = default;
    explicit LevelRecord(int level) : levelNumber(level) {}

    int levelNumber = 0;
    float bestTime = NoBestTime;
    int bestRespawns = NoBestRespawns;
    float lastTime = 0.0f;
    int lastRespawns = 0;
    int completionCount = 0;
    std::int64_t lastPlayedTimestamp = 0;  ///< Unix time.

    bool operator==(const LevelRecord&) const = default;
};
