#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/utils/runtime_platform.h"

namespace nursery {

/// The game's identity in its store, and links to it. A link is empty on a desktop, and while the project settings
/// name no store: then there is nothing to open.
class ConstSettings {
public:
    /// Of the framework, not of the game.
    static constexpr std::string_view version = "7.10.0";
    static constexpr std::string_view cacheIconsFolder = "QuvPromo";

    /// The digits of a version as one number: "1.2.3" gives 123, and an unusable text 1.
    static std::uint32_t GetVersionNumber(std::string_view version_str);
    static std::uint32_t GetVersionNumber();

    static std::string GetApplicationAlias(RuntimePlatform platform = Utils::GetTargetPlatform());
    static std::string GetMarketURL(const std::string& app_alias,
                                    RuntimePlatform platform = Utils::GetTargetPlatform());
    /// The same link, telling the store where the visitor came from.
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium, const std::string& utm_campaign,
                                  const std::string& bundleName, RuntimePlatform platform = Utils::GetTargetPlatform());
    static std::string GetApplicationMarketURL();

    /// Where an app's icon is cached; empty for an empty alias, or when the folder cannot be made.
    static std::filesystem::path GetStorageIconPath(std::string_view alias);
};

}  // namespace nursery
