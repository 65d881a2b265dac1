/*
 * Turns a tagged line into styled runs by consuming it from the front: a known tag starts a new
 * run, and any other character joins the current one.
 */
#include "editor/rich_text.h"

namespace Editor {
namespace {

constexpr std::string_view ColorTag = "<color=";

/// False when `tag` is none of ours.
bool Apply(std::string_view tag, TextRun& style) {
    if (tag == "<b>" || tag == "</b>") {
        style.isBold = tag == "<b>";
    } else if (tag == "</color>") {
        style.color.clear();
    } else if (tag.starts_with(ColorTag)) {
        // "<color=red>" has 11 characters and the prefix 7, so 11 - 7 - 1 = 3 characters are
        // taken: "red".
        style.color = tag.substr(ColorTag.size(), tag.size() - ColorTag.size() - 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<TextRun> SplitAtTags(std::string_view line) {
    std::vector<TextRun> runs(1);
    while (!line.empty()) {
        TextRun style{"", runs.back().color, runs.back().isBold};
        // Without a closing '>' find gives npos, and npos + 1 wraps to 0: the tag is empty and the
        // '<' stays text.
        const std::string_view tag = line.front() == '<' ? line.substr(0, line.find('>') + 1) : "";
        if (Apply(tag, style)) {
            runs.push_back(std::move(style));
            line.remove_prefix(tag.size());
        } else {
            runs.back().text += line.front();
            line.remove_prefix(1);
        }
    }
    // Tags side by side, or at either end of the line, leave runs without text.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

}  // namespace Editor
