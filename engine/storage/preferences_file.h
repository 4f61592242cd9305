#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <variant>

namespace nursery {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Reads the JSON file in `folder`, or else its backup. A file that cannot be read is renamed, never overwritten.
PreferenceValues ReadPreferencesFile(const std::filesystem::path& folder);

/// Replaces the file in `folder`; the one before it becomes the backup.
[[nodiscard]] std::error_code WritePreferencesFile(const std::filesystem::path& folder, const PreferenceValues& values);

}  // namespace nursery
