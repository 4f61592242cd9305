#include "engine/storage/preferences_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "preferences.json";
constexpr const char* kBackupName = "preferences.backup.json";
constexpr int kIndent = 1;

std::optional<PreferenceValues> Parse(const std::string& text) {
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& item : root.items()) {
        const Json& value = item.value();
        if (value.is_number_integer()) values[item.key()] = value.get<int>();
        if (value.is_number_float()) values[item.key()] = value.get<float>();
        if (value.is_string()) values[item.key()] = value.get<std::string>();
    }
    return values;
}

void SetAside(const fs::path& file) {
    std::error_code ignored;
    fs::path keptAs;
    int number = 0;
    do {
        keptAs = fs::path(file) += fmt::format(".damaged-{}", ++number);
    } while (fs::exists(keptAs, ignored));
    fs::rename(file, keptAs, ignored);
    Log::Warning("The preferences in {} cannot be read; the file is kept as {}", file.string(), keptAs.string());
}

std::optional<PreferenceValues> Read(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return std::nullopt;
    auto values = Parse(ReadFile(file).value_or(""));
    if (!values) SetAside(file);
    return values;
}

}  // namespace

PreferenceValues ReadPreferencesFile(const fs::path& folder) {
    if (auto values = Read(folder / kFileName)) return *values;
    return Read(folder / kBackupName).value_or(PreferenceValues());
}

std::error_code WritePreferencesFile(const fs::path& folder, const PreferenceValues& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) root[key] = std::visit([](const auto& held) { return Json(held); }, value);
    const std::string text = root.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    return WriteFileSafely(folder / kFileName, text, folder / kBackupName);
}

}  // namespace nursery
