/*
 * Blends the two stops around a time, and relies on stops by rising time.
 */
#include "engine/core/gradient.h"

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Colors::White;
    // Strictly later, so two stops at one time make a hard edge, not a division by zero.
    const auto next = std::ranges::find_if(stops, [time](const Stop& stop) { return stop.time > time; });
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;

    const Stop& from = *(next - 1);
    return Blend(from.color, next->color, (time - from.time) / (next->time - from.time));
}

}  // namespace Engine
