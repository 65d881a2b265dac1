/*
 * Draws the recorded log as wrapped text, oldest line first. Each line is split at its tags into
 * runs, and each run gets its own colour and weight.
 */
#include "editor/view/log_panel.h"

#include <map>

#include <imgui.h>

#include "editor/rich_text.h"
#include "editor/view/gui.h"

namespace Editor {

using namespace Engine;

namespace {

constexpr std::ptrdiff_t MostLines = 300;

// A known colour name wins over the level. Any other name, the empty one included, gives the
// theme's text colour for Info, red for Error and yellow for the remaining levels.
ImColor ColorOf(const std::string& name, LogLevel level) {
    static const std::map<std::string, ImColor> Named{{"red", {0xff, 0x6b, 0x7d}},
                                                      {"green", {0x3d, 0xdc, 0x84}},
                                                      {"cyan", {0x22, 0xe0, 0xff}},
                                                      {"yellow", {0xff, 0xc2, 0x3d}}};
    if (const auto named = Named.find(name); named != Named.end()) return named->second;
    if (level == LogLevel::Info) return ImGui::GetStyleColorVec4(ImGuiCol_Text);
    return Named.at(level == LogLevel::Error ? "red" : "yellow");
}

void DrawLine(const LogRecorder::Line& line) {
    for (const TextRun& run : SplitAtTags(line.text)) {
        const auto draw = [&] { ImGui::TextColored(ColorOf(run.color, line.level), "%s", run.text.c_str()); };
        run.isBold ? Gui::InBold(draw) : draw();
        // Joins the next run on without a gap. The last run does so too, so NewLine has to end the
        // line.
        ImGui::SameLine(0.0f, 0.0f);
    }
    ImGui::NewLine();
}

}  // namespace

void LogPanel::Draw() {
    auto& lines = log_.lines;
    // Trims the recorder's own list from the front: of 305 lines the first 5 are gone for good.
    if (std::ssize(lines) > MostLines) lines.erase(lines.begin(), lines.end() - MostLines);

    ImGui::PushTextWrapPos();
    for (const LogRecorder::Line& line : lines) DrawLine(line);
    ImGui::PopTextWrapPos();
    // Follows new lines only if the view is at the bottom already, so scrolling up to read is not
    // undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
}

}  // namespace Editor
