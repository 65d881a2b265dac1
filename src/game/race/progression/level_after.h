#pragma once

#include <limits>

/// Whether or not the catalogue has it. Level numbers come from files, so the largest stays as it is.
constexpr int LevelAfter(int levelNumber) {
    return levelNumber < std::numeric_limits<int>::max() ? levelNumber + 1 : levelNumber;
}
