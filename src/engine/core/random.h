#pragma once

#include <cstdint>

#include "engine/core/module.h"

namespace Engine {

/// A repeatable sequence of random numbers: the same on every platform, and eight bytes to keep.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    /// Uniform from `low` to `high`.
    float Range(float low, float high);

    /// Uniform from 0 up to, not including, `count`; 0 when there is nothing to choose from.
    int Index(int count);

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The game's own stream. Effects that must not disturb it keep a RandomStream of their own.
class Random : public Module<Random> {
public:
    explicit Random(std::uint64_t seed) : stream_(seed) {}

    static float Range(float low, float high) { return Current().stream_.Range(low, high); }
    static int Index(int count) { return Current().stream_.Index(count); }

private:
    RandomStream stream_;
};

}  // namespace Engine
