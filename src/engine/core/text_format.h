#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using TextArgument = std::variant<std::int64_t, float, std::string_view>;

/// Fills a pattern that a designer may have written. A malformed pattern comes out as it stands.
///
///     {0}              the first argument          {{ and }}   a brace
///     {0:1}  {0:F1}    rounded to one decimal      {0:00}      whole, at least two digits
std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// The same into `text`, which allocates nothing once it is long enough.
void FormatTextInto(std::string& text, std::string_view pattern,
                    std::initializer_list<TextArgument> arguments);

}  // namespace Engine
