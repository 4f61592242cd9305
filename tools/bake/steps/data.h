#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nursery::bake {

/// Keeps the order of keys. A plain scalar becomes a number or a truth value if it reads as one; a quoted one never.
std::string YamlAsJson(const std::filesystem::path& file);

/// Every text value in a JSON document.
std::vector<std::string> TextsIn(const std::string& json);

}  // namespace nursery::bake
