/*
 * Formats a line once, prints it to stderr and copies it to the recorders. A recorder joins a
 * shared list when it is made and leaves it when it is destroyed, so Write reaches just those that
 * exist.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

namespace Engine {
namespace {

// Not owned. A LogRecorder cannot be copied, so its address holds for as long as it is listed.
std::vector<LogRecorder*> recorders;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer text;
    fmt::vformat_to(fmt::appender(text), format, arguments);
    // The buffer has no closing zero, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // Recorders get the text without its prefix, as the level is stored beside it.
    for (LogRecorder* recorder : recorders) recorder->lines.push_back({level, fmt::to_string(text)});
}

LogRecorder::LogRecorder() {
    recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
    std::erase(recorders, this);
}

std::vector<std::string> LogRecorder::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

int LogRecorder::Count(std::string_view fragment) const {
    const auto contains = [fragment](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(lines, contains));
}

}  // namespace Engine
