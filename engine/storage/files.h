#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace nursery {

/// The whole of a regular file, or nothing if it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes `bytes` aside, syncs them and renames them into place, making the folder if need be. Whenever the power
/// fails, `file` is either the old one or the new one. With a `backup` path, the old file moves there first, so for a
/// moment only the backup exists.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& file, std::string_view bytes,
                                              const std::filesystem::path& backup = {});

}  // namespace nursery
