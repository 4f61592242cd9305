/*
 * Builds store links in steps: an alias names the app, the platform's address from the project
 * settings goes before it, and the campaign's parameters go after it. An empty string means that
 * there is no link, and it passes through the later steps unchanged. The same file turns version
 * texts into numbers and names the cached icon files.
 */
#include "framework/core/settings/const_settings.h"
#include "framework/core/app_store/application_info.h"

#include "engine/core/log.h"
#include "engine/loop/application.h"
#include "engine/storage/storage.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

constexpr std::size_t kShortestAlias = 2;

std::string Optional(std::string_view label, const std::string& value) {
    return value.empty() ? "" : std::string(label) + value;
}

}  // namespace

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    // The digits are joined whatever stands between them: "7.10.0" gives 7100, "7.9.0" gives 790
    // and "1.2.3b4" gives 1234.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Application::Version());
}

std::string ConstSettings::GetApplicationAlias(RuntimePlatform platform) {
    std::string bundle = Utils::GetApplicationBundle();
    if (platform != RuntimePlatform::IPhonePlayer) return bundle;
    // The iPhone's store knows an app by a number, which only the store's own description of it gives.
    const auto info = ApplicationInfo::GetCurrent();
    // The description counts only if it is of this very bundle. Otherwise the alias is empty,
    // which GetMarketURL logs as an error and answers with an empty link.
    return info && info->bundleId == bundle ? info->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias, RuntimePlatform platform) {
    if (app_alias.size() < kShortestAlias) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    std::string store;
    if (platform == RuntimePlatform::Android) store = QuvSettings::settings().android_market_url;
    if (platform == RuntimePlatform::IPhonePlayer) store = QuvSettings::settings().ios_market_url;
    // A platform other than the two above leaves the store empty, and an alias alone would be no
    // link.
    return store.empty() ? "" : store + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName, RuntimePlatform platform) {
    std::string market = GetMarketURL(app_alias, platform);
    if (market.empty() || utm_source.empty()) return market;
    if (platform == RuntimePlatform::Android) {
        // The whole campaign is the value of the one parameter "referrer", so its own "=" and "&"
        // are written as %3D and %26. Source "x" and medium "y" give
        // "&referrer=utm_source%3Dx%26utm_medium%3Dy"; a bare "&" would end the value after the
        // source.
        return market + "&referrer=utm_source%3D" + utm_source + Optional("%26utm_medium%3D", utm_medium) +
               Optional("%26utm_campaign%3D", utm_campaign);
    }
    const std::string& host = QuvSettings::settings().ios_dynamic_link_url;
    if (host.empty()) return market;
    const std::string app = bundleName.empty() ? "" : "&ibi=" + bundleName + "&isi=" + app_alias;
    return host + "?link=" + market + app + "&utm_source=" + utm_source + Optional("&utm_medium=", utm_medium) +
           Optional("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "quv_referral", "", alias);
}

std::filesystem::path ConstSettings::GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return {};
    const auto folder = Storage::DataFolder() / cacheIconsFolder;
    if (!Utils::Attempt("Create storage icon", [&] { std::filesystem::create_directories(folder); })) return {};
    // Only the part before the first slash names the file, so "123/abc" gives "123.png" and no
    // subfolder is needed.
    return folder / (std::string(alias.substr(0, alias.find('/'))) + ".png");
}

}  // namespace nursery
