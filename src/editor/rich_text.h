#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Editor {

struct TextRun {
    std::string text;
    std::string color;  ///< As its tag names it; empty for the line's own.
    bool isBold = false;

    bool operator==(const TextRun&) const = default;
};

/// Cuts a log line at its <color=...> and <b> tags. Anything else in angle brackets is text.
std::vector<TextRun> SplitAtTags(std::string_view line);

}  // namespace Editor
