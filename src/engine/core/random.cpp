#include "engine/core/random.h"

namespace Engine {

float RandomStream::Range(float low, float high) {
    constexpr float Steps = 1 << 24;  // As many as a float can tell apart below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 8) / Steps);
}

int RandomStream::Index(int count) {
    if (count <= 0) return 0;
    return static_cast<int>(std::uint64_t{Next()} * static_cast<std::uint64_t>(count) >> 32);
}

// A counter put through a bit mixer, so that neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace Engine
