/*
 * Walks the pattern from the left. At each step the first token in the table that fits is written
 * through strftime, and a character that begins no token is copied.
 */
#include "engine/core/date_format.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace Engine {
namespace {

struct Token {
    std::string_view pattern;
    // The dash in "%-m" and "%-d" drops the leading zero. It is an extension of glibc and the
    // BSDs, not standard C.
    const char* conversion;  ///< For strftime.
};

/// Longer patterns come before their prefixes.
constexpr std::array<Token, 11> Tokens{{{"yyyy", "%Y"},
                                        {"yy", "%y"},
                                        {"MMMM", "%B"},
                                        {"MMM", "%b"},
                                        {"MM", "%m"},
                                        {"M", "%-m"},
                                        {"dd", "%d"},
                                        {"d", "%-d"},
                                        {"HH", "%H"},
                                        {"mm", "%M"},
                                        {"ss", "%S"}}};

}  // namespace

std::string FormatDate(std::string_view pattern, std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};

    std::string text;
    while (!pattern.empty()) {
        // Tokens are found inside words too: "day" on the 5th gives "5ay".
        const auto token =
            std::ranges::find_if(Tokens, [&](const Token& t) { return pattern.starts_with(t.pattern); });
        if (token == Tokens.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        std::array<char, 64> piece{};
        // strftime returns the length it wrote, or 0 if the piece does not fit, which then adds
        // nothing.
        text.append(piece.data(), std::strftime(piece.data(), piece.size(), token->conversion, &local));
        pattern.remove_prefix(token->pattern.size());
    }
    return text;
}

}  // namespace Engine
