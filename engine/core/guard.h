#pragma once

#include <exception>
#include <string_view>

namespace nursery {

/// Logs an error made of the context, the exception's type and its message.
void LogException(std::string_view context, const std::exception& error);

/// Runs game code on the engine's behalf. An exception is logged and goes no further, so the child keeps playing.
/// Returns whether the code ran to its end.
template <class F>
bool Guard(std::string_view context, F&& code) {
    try {
        code();
        return true;
    } catch (const std::exception& error) {
        LogException(context, error);
        return false;
    }
}

}  // namespace nursery
