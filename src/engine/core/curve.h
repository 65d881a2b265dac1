#pragma once

#include <vector>

namespace Engine {

/// A designer's curve: cubic Hermite between keys, and level outside them.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;  ///< Slopes, in value per unit of time.
        float outTangent = 0.0f;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< By rising time.

    static Curve Line(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Sorts the keys and gives each the slope from its one neighbour to the other.
    static Curve Smooth(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    bool IsEmpty() const { return keys.empty(); }
    bool operator==(const Curve&) const = default;
};

}  // namespace Engine
