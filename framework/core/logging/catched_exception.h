#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace nursery {

/// A caught failure as the framework reports it: the context, the failure's class and its message.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    static void Log(std::string_view prefix, const std::exception& e);
};

namespace Utils {

inline void LogException(const std::exception& e, std::string_view prefix = {}) {
    CatchedException::Log(prefix, e);
}

/// Runs code that others supplied; a failure is logged under the prefix. Tells whether the code ran to its end.
template <class Code>
bool Attempt(std::string_view prefix, Code&& code) {
    try {
        code();
        return true;
    } catch (const std::exception& e) {
        LogException(e, prefix);
        return false;
    }
}

}  // namespace Utils

}  // namespace nursery
