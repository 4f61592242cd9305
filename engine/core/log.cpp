#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

// Indexed by the value of `LogLevel`, so the order must match the enum.
constexpr std::array kLevelNames{"info", "warning", "error"};

struct LogState {
    int errors = 0;
    Event<LogLevel, std::string_view> onMessage;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before delivery, so a listener that asks for ErrorCount finds this error included.
    if (level == LogLevel::Error) ++Immortal<LogState>().errors;
    // Not fmt::print, which throws when the stream is closed.
    std::fputs(fmt::format("[{}] {}\n", kLevelNames[static_cast<std::size_t>(level)], message).c_str(), stderr);
    // Raised last: the line is already written if a listener throws, and that exception reaches
    // whoever logged.
    OnMessage().Raise(level, message);
}

int Log::ErrorCount() {
    return Immortal<LogState>().errors;
}

Event<LogLevel, std::string_view>& Log::OnMessage() {
    return Immortal<LogState>().onMessage;
}

}  // namespace nursery
