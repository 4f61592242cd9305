#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/event.h"

namespace nursery {

enum class LogLevel { Info, Warning, Error };

/// The game's log, written to the standard error stream. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Errors logged so far in this run.
    static int ErrorCount();
    static Event<LogLevel, std::string_view>& OnMessage();
};

}  // namespace nursery
