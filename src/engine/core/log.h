#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Lines go to stderr and to every LogRecorder. Main thread only; writing a line allocates nothing.
namespace Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Log

/// Keeps the lines that are logged while it exists.
class LogRecorder {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Texts(LogLevel level) const;

    /// How many lines, of any level, contain `fragment`.
    int Count(std::string_view fragment) const;

    std::vector<Line> lines;
};

}  // namespace Engine
