/*
 * Fills numbered placeholders by walking the pattern once from left to right and appending to the
 * output on the way. Each helper returns false at the first malformed piece, and that failure
 * passes up to FormatTextInto, which then replaces the partial output with the pattern itself.
 */
#include "engine/core/text_format.h"

#include <cmath>
#include <iterator>
#include <span>

#include <fmt/format.h>

namespace Engine {
namespace {

using Arguments = std::span<const TextArgument>;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `width` is the least number of characters, sign included, made up with leading zeros: at width
// 2, 7 gives "07" and -7 gives "-7".
void AppendRounded(std::string& text, double number, int decimals, std::size_t width) {
    // Halves round away from zero, as people expect; adding 0 turns a negative zero positive.
    const double unit = std::pow(10.0, decimals);
    // 2.5 to no decimals gives 3, and -0.04 to one decimal gives 0.0 with no minus sign.
    const double rounded = std::round(number * unit) / unit + 0.0;
    fmt::format_to(std::back_inserter(text), "{:0{}.{}f}", rounded, width, decimals);
}

bool AppendNumber(std::string& text, double number, std::string_view style) {
    // A style of zeros only sets the width, so "0" means a whole number here and never reaches the
    // decimals below.
    if (style.find_first_not_of('0') == std::string_view::npos) {
        AppendRounded(text, number, 0, style.size());
        return true;
    }
    if (style.starts_with('F')) style.remove_prefix(1);
    if (style.size() != 1 || !IsDigit(style[0])) return false;
    AppendRounded(text, number, style[0] - '0', 1);
    return true;
}

bool AppendArgument(std::string& text, const TextArgument& argument, std::string_view style) {
    const auto append = [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            // Only numbers take a style; text ignores it and is appended whole.
            if (!style.empty()) return AppendNumber(text, static_cast<double>(value), style);
        }
        fmt::format_to(std::back_inserter(text), "{}", value);
        return true;
    };
    return std::visit(append, argument);
}

/// `placeholder` is what stands between the braces.
bool AppendPlaceholder(std::string& text, std::string_view placeholder, Arguments arguments) {
    // An index is one digit, so "{10}" fails on its second character, which is not a colon.
    if (placeholder.empty() || !IsDigit(placeholder[0])) return false;
    const auto index = static_cast<std::size_t>(placeholder[0] - '0');
    if (index >= arguments.size()) return false;
    if (placeholder.size() == 1) return AppendArgument(text, arguments[index], {});
    return placeholder[1] == ':' && AppendArgument(text, arguments[index], placeholder.substr(2));
}

bool AppendPattern(std::string& text, std::string_view rest, Arguments arguments) {
    while (!rest.empty()) {
        std::size_t used = 1;
        // Doubled braces are tested first, or "{{" would be taken for the start of a placeholder.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            used = 2;
        } else if (rest[0] == '{') {
            const std::size_t close = rest.find('}');
            if (close == std::string_view::npos) return false;
            if (!AppendPlaceholder(text, rest.substr(1, close - 1), arguments)) return false;
            used = close + 1;
        } else if (rest[0] == '}') {
            return false;
        } else {
            text += rest[0];
        }
        rest.remove_prefix(used);
    }
    return true;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    FormatTextInto(text, pattern, arguments);
    return text;
}

void FormatTextInto(std::string& text, std::string_view pattern,
                    std::initializer_list<TextArgument> arguments) {
    // `pattern` and text arguments must not view `text` itself, because it is cleared before they
    // are read.
    text.clear();
    if (!AppendPattern(text, pattern, arguments)) text = pattern;
}

}  // namespace Engine
