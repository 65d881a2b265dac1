#pragma once

#include <string>
#include <string_view>

#include "engine/core/text_format.h"
#include "engine/scene/component.h"
#include "engine/ui/text_style.h"

namespace Engine {

/// Plain UTF-8 text in its object's rectangle. Nothing in it is markup, and it never blocks a pointer.
class Label : public Component, public TextStyle {
public:
    static void Describe(Type<Label>& type);

    std::string text;

    void SetText(std::string_view newText) { text = newText; }

    /// Fills a pattern as FormatText does. Allocates nothing once the text has been as long.
    template <class First, class... Rest>
    void SetText(std::string_view pattern, const First& first, const Rest&... rest) {
        FormatTextInto(text, pattern, {TextArgument(first), TextArgument(rest)...});
    }
};

}  // namespace Engine
