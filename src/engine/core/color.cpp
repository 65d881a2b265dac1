/*
 * Reads the digits as one 32-bit number and cuts that into four channels.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Opaque when no alpha is given: ff8000 becomes ff8000ff, so both forms have their channels at
    // the same shifts.
    if (text.size() == 7) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
