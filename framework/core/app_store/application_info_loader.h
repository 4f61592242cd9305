#pragma once

#include "framework/core/app_store/application_info.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// Fetches and reads one app's store page. Make it with `std::make_shared`: its request keeps it alive.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    ApplicationInfoLoader(RuntimePlatform platform, ApplicationInfo::Result result)
        : onLoaded(std::move(result)), _platform(platform) {}

    /// Raised once, with nothing after any failure.
    SafeEvent<const std::optional<ApplicationInfo>&> onLoaded;
    /// What the page's findings are added to.
    std::optional<ApplicationInfo> info = ApplicationInfo();

    // Each is empty while the settings name no such store.
    static std::string GetAndroidAppInfoURL(const std::string& appId, Language lang);
    static std::string GetiOSAppInfoURL(const std::string& appId, Language lang);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang);
    /// A language's code on Android, and a country's elsewhere.
    static std::string GetLanguageISO2(Language lang, RuntimePlatform platform);

    std::shared_ptr<WebRequest> LoadAppInfo(const std::string& url);
    /// Null unless a page is on its way.
    const std::shared_ptr<WebRequest>& operation() const { return _operation; }
    void OnAppPageLoaded(const WebRequest& request);

    std::optional<ApplicationInfo> ParseAndroidPage(std::string_view data);
    static std::optional<ApplicationInfo> ParseiOSPage(std::string_view data);

private:
    std::optional<ApplicationInfo> Read(const WebRequest& request);

    RuntimePlatform _platform;
    std::shared_ptr<WebRequest> _operation;
};

}  // namespace nursery
