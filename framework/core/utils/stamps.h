#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace nursery::Utils {

/// Keeps the wall-clock time of now in the preferences.
void SetCurrentTimeToPref(std::string_view key);

/// Whether more than `delay` has gone by since that stamp; `defVal` when it is missing or unreadable.
bool HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool defVal = true);
bool HasTimePassed(std::string_view key, int days, bool defVal = true);

/// A random id of this installation, made at first use.
std::string GetUID();

}  // namespace nursery::Utils
