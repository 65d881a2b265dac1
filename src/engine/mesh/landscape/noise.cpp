/*
 * Computes repeatable noise from a place and a seed, with no stored state. Octave blends hashed
 * values from the four lattice points around the place, and the two public functions combine three
 * octaves each.
 */
#include "engine/mesh/landscape/noise.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

/// -1 to 1, unrelated from one lattice point to the next.
float ValueAt(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t hash = x * 0x9e3779b1u ^ y * 0x85ebca77u ^ seed * 0xc2b2ae3du;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    // The upper 24 bits over 2^23 run from 0 to just under 2, so the result stays below 1.
    return static_cast<float>(hash >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

float Smoothed(float from, float to, float share) {
    // The curve is level at both ends, so slopes meet without a crease at lattice lines.
    return from + (to - from) * share * share * (3.0f - 2.0f * share);
}

/// Each octave is about twice as fine as the one before, and lies askew to it.
float Octave(Vec2 place, int seed, std::uint32_t octave) {
    for (std::uint32_t i = 0; i <= octave; ++i)
        place = {1.7f * place.x - 1.2f * place.y, 1.2f * place.x + 1.7f * place.y};
    const float x = place.x / 2;
    const float y = place.y / 2;
    // Negative columns wrap, and adding 1 wraps back: the neighbour of -1 is still 0.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const std::uint32_t salt = static_cast<std::uint32_t>(seed) * 8 + octave;
    const auto alongRow = [&](std::uint32_t which) {
        return Smoothed(ValueAt(column, which, salt), ValueAt(column + 1, which, salt), x - std::floor(x));
    };
    return Smoothed(alongRow(row), alongRow(row + 1), y - std::floor(y));
}

}  // namespace

float RollingNoise(Vec2 place, int seed) {
    return 0.75f * Octave(place, seed, 0) + 0.35f * Octave(place, seed, 1) + 0.16f * Octave(place, seed, 2);
}

float RidgedNoise(Vec2 place, int seed) {
    const auto crest = [&](std::uint32_t octave) { return 1.0f - std::abs(Octave(place, ~seed, octave)); };
    const float main = crest(0);
    // The weights add up to 1, so the result stays within 0 to 1, highest where the octaves cross
    // zero.
    return main * main * (0.45f + 0.37f * crest(1) + 0.18f * crest(2));
}

}  // namespace Engine
