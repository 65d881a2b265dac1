#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// Colours blended evenly between stops, and level outside them.
struct Gradient {
    struct Stop {
        float time = 0.0f;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    std::vector<Stop> stops;  ///< By rising time.

    /// White for a gradient without stops.
    Color Evaluate(float time) const;

    bool IsEmpty() const { return stops.empty(); }
    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
