#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Writes a moment in local time by a pattern such as "MMM dd, yyyy". It knows yyyy, yy, MMMM, MMM,
/// MM, M, dd, d, HH, mm and ss; anything else stands for itself. Empty for a moment beyond the calendar.
std::string FormatDate(std::string_view pattern, std::int64_t unixSeconds);

}  // namespace Engine
