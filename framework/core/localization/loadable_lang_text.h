#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/callback.h"
#include "framework/core/loadables/loadable_object.h"
#include "framework/core/localization/localization_text.h"
#include "framework/core/settings/path_info.h"

namespace nursery {

/// Loads one string table, from the resources or from an HTTPS address. A download is cached, and the server is not
/// asked again until the game's version changes.
class LoadableLangText final : public LoadableObject {
public:
    /// Takes the table if there is one, whether the load succeeded, and the language.
    using LoadResult = Callback<std::optional<LocalizationText>, bool, Language>;

    /// Only JSON and XML are loaded. For another format it logs an error, and later reports nothing.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang = Language::None);

    /// A sawtooth that only shows activity.
    float progress() const override;

    /// Empty when there can be no cache.
    static std::filesystem::path GetCachePath(std::string_view url);

private:
    /// Under the system's temporary cache.
    static constexpr char cacheFolder[] = "CachedText";

    Routine GetInstruction() override;
    Routine Download(std::filesystem::path cachePath);
    std::optional<LocalizationText> LoadFromResources() const;
    std::optional<LocalizationText> LoadFromCache(const std::filesystem::path& cachedPath) const;
    void Report(const std::optional<LocalizationText>& table) const;

    TextFormat _format;
    Language _targetLang;
    LoadResult _onDone;
};

}  // namespace nursery
