/*
 * Turns the preference map into a JSON object and back. Reading tries the main file, then the
 * backup, and settles for an empty map if neither gives an object. Writing passes the backup path
 * along, so the main file it replaces becomes the next backup.
 */
#include "engine/storage/preferences_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "preferences.json";
constexpr const char* kBackupName = "preferences.backup.json";
constexpr int kIndent = 1;

template <class Number>
std::optional<PreferenceValue> Whole(Number number) {
    // A number outside the range of int, such as 3000000000, gives nothing instead of wrapping
    // round.
    return std::in_range<int>(number) ? std::optional<PreferenceValue>(static_cast<int>(number)) : std::nullopt;
}

/// Nothing for what no `Set` could have stored, such as a number too large for its type: that key reads as missing,
/// rather than as a value cut short, or as one that could not be written back.
std::optional<PreferenceValue> ValueOf(const Json& value) {
    // Must come before the signed check, which is true for unsigned numbers too:
    // 18446744073709551615 read as a signed number would turn into -1 and pass as valid.
    if (value.is_number_unsigned()) return Whole(value.get<std::uint64_t>());
    if (value.is_number_integer()) return Whole(value.get<std::int64_t>());
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // Compared as a double before narrowing, so 1e39 is dropped and does not become an
        // infinite float.
        if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

std::optional<PreferenceValues> Parse(const std::string& text) {
    // Broken text yields a discarded value, which is not an object either, so the next check
    // covers both cases.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& item : root.items()) {
        if (auto value = ValueOf(item.value())) values[item.key()] = std::move(*value);
    }
    return values;
}

void SetAside(const fs::path& file) {
    std::error_code ignored;
    fs::path keptAs;
    int number = 0;
    do {
        // Counts up from 1 to the first free name, so files set aside earlier are kept.
        keptAs = fs::path(file) += fmt::format(".damaged-{}", ++number);
    } while (fs::exists(keptAs, ignored));
    fs::rename(file, keptAs, ignored);
    Log::Warning("The preferences in {} cannot be read; the file is kept as {}", file.string(), keptAs.string());
}

std::optional<PreferenceValues> Read(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return std::nullopt;
    // A file that exists but cannot be read becomes empty text, which does not parse, so it is set
    // aside as well.
    auto values = Parse(ReadFile(file).value_or(""));
    // If the damaged file kept its name, the next write would move it over the good backup.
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
    // A whole float such as 2.0f is written as 2.0, so it reads back as a float and not as an int.
    for (const auto& [key, value] : values) root[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    const std::string text = root.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    return WriteFileSafely(folder / kFileName, text, folder / kBackupName);
}

}  // namespace nursery
