/*
 * Decodes UTF-8 one character at a time, taking the length of a sequence from the leading one bits
 * of its first byte.
 */
#include "engine/ui/text/utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

/// By the length of the sequence: a smaller character has a shorter one.
constexpr std::array<char32_t, 5> SmallestCharacter{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || utf8.size() < length - 1) return ReplacementCharacter;

    // For E2 80 A6 the mask is 0x0F and leaves 2; two steps of six bits then make 0x80 and 0x2026.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : utf8.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < SmallestCharacter[length] || !IsCharacter(code)) return ReplacementCharacter;
    // The rest goes only on success, so after a bad sequence decoding resumes at the byte behind
    // the lead.
    utf8.remove_prefix(length - 1);
    return code;
}

}  // namespace Engine
