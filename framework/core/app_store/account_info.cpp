/*
 * Requests a developer's account page from the store of the given platform and picks one app id
 * out of it. The callback holds a copy of the object and hands the finished page to
 * OnAccountPageLoaded, which calls the result once on each path, with nothing after a failure. The
 * parsers leave out both ends of the page and search the rest from front to back.
 */
#include "framework/core/app_store/account_info.h"

#include "engine/core/log.h"
#include "framework/core/app_store/store_page.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

/// The bytes at each end of an account's page that link to other people's apps.
struct Margins {
    std::size_t head;
    std::size_t tail;
};

constexpr Margins kAndroidMargins{190000, 20000};
constexpr Margins kIPhoneMargins{15000, 85000};

PageReader ReadWithin(std::string_view page, Margins margins) {
    const std::size_t cut = margins.head + margins.tail;
    // A page no longer than both margins together gives an empty reader, in which no marker is
    // found. An Android page of 250000 bytes is read from byte 190000 up to 230000.
    return PageReader(page.size() > cut ? page.substr(margins.head, page.size() - cut) : "");
}

}  // namespace

std::shared_ptr<WebRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const QuvSettingsData& settings = QuvSettings::settings();
    // The language continues a query, so an Android accountID has to bring the question mark
    // itself.
    const std::string url = _platform == RuntimePlatform::Android
                                ? StoreAddress(settings.android_store_url, accountID + "&hl=en")
                                : StoreAddress(settings.ios_developer_url, accountID);
    return RequestStorePage(url,
                            Unowned([self = *this](const WebRequest& request) { self.OnAccountPageLoaded(&request); }));
}

void AccountInfo::OnAccountPageLoaded(const WebRequest* operation) const {
    if (!operation) {
        Log::Warning("Load Account page with NULL operation");
        _result(std::nullopt);
    } else if (!operation->Succeeded()) {
        Log::Warning("Load Account page error:{}", operation->Error());
        _result(std::nullopt);
    } else {
        _result(_platform == RuntimePlatform::Android ? ParseAndroidPage(operation->Body())
                                                      : ParseiOSPage(operation->Body()));
    }
}

std::optional<std::string> AccountInfo::ParseAndroidPage(std::string_view pageData) {
    PageReader page = ReadWithin(pageData, kAndroidMargins);
    return page.Skip("<a href=\"/store/apps/details?id=") ? page.TakeUntil("\"") : std::nullopt;
}

std::optional<std::string> AccountInfo::ParseiOSPage(std::string_view pageData) {
    PageReader page = ReadWithin(pageData, kIPhoneMargins);
    // The second step goes on where the first stopped, so the id belongs to a place after the
    // first app link.
    const bool isFound =
        page.Skip("<a href=\"" + QuvSettings::settings().ios_app_page_url) && page.Skip("&quot;targetId&quot;:&quot;");
    return isFound ? page.TakeUntil("&quot;") : std::nullopt;
}

}  // namespace nursery
