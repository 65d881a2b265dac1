/*
 * Builds curves by choosing the tangents of their keys, and evaluates them between the two keys
 * around a time. Evaluate relies on rising times, and of the builders only Smooth sorts.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {
namespace {

// Two keys at one time give 0, not a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Smooth(std::vector<Key> keys) {
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An end key stands in for its missing neighbour, and a lone key gets slope 0.
        const float slope = Slope(keys[i == 0 ? 0 : i - 1], keys[std::min(i + 1, keys.size() - 1)]);
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Strictly later, so `span` below is above 0.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are per unit of time while `s` runs from 0 to 1, hence the factor `span`. With
    // level tangents, halfway from 0 to 10 gives 0.5 * 10 = 5.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (3 * s2 - 2 * s3) * next->value + (s3 - s2) * span * next->inTangent;
}

}  // namespace Engine
