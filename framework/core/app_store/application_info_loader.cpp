/*
 * Builds store addresses, fetches an app's page and turns it into an ApplicationInfo. LoadAppInfo
 * starts the request, whose callback holds the loader. OnAppPageLoaded then lets Read choose the
 * parser by platform, keeps what it returns in info and tells the listeners. A failed request or
 * an empty body ends as an empty info, so listeners hear of those too.
 */
#include "framework/core/app_store/application_info_loader.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/core/app_store/store_page.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

struct StoreCodes {
    Language language;
    const char* android;
    const char* iPhone;
};

// Android takes a language code and the iPhone store a country code, so the two may differ: Czech
// is cs and cz, Swedish sv and se.
constexpr StoreCodes kCodes[] = {
    {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"},
};

std::string LookupAddress(const std::string& query, Language lang) {
    const std::string country = ApplicationInfoLoader::GetLanguageISO2(lang, RuntimePlatform::IPhonePlayer);
    // The country is part of the path: German with the query id=42 gives the root followed by
    // de/lookup?id=42. No slash is put between root and country.
    return StoreAddress(QuvSettings::settings().ios_lookup_url, country + "/lookup?" + query);
}

}  // namespace

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language lang) {
    return StoreAddress(QuvSettings::settings().android_store_url,
                        "store/apps/details?id=" + appId + "&hl=" + GetLanguageISO2(lang, RuntimePlatform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, Language lang) {
    return LookupAddress("bundleId=" + appId, lang);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang) {
    return LookupAddress("id=" + iTunesId, lang);
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language lang, RuntimePlatform platform) {
    const bool isAndroid = platform == RuntimePlatform::Android;
    for (const StoreCodes& codes : kCodes) {
        if (codes.language == lang) return isAndroid ? codes.android : codes.iPhone;
    }
    // Languages that are not in the table, English among them, get these codes.
    return isAndroid ? "en" : "us";
}

std::shared_ptr<WebRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    // Throws unless a shared_ptr owns the loader. The callback clears _operation, so it must not
    // run before this assignment; RequestStorePage calls back on a later frame.
    _operation = RequestStorePage(
        url, Unowned([self = shared_from_this()](const WebRequest& request) { self->OnAppPageLoaded(request); }));
    return _operation;
}

void ApplicationInfoLoader::OnAppPageLoaded(const WebRequest& request) {
    // The Android parser adds to info and returns a copy of it, while the iOS answer replaces it
    // whole, along with a bundleId set before.
    info = Read(request);
    while (onLoaded) onLoaded.InvokeAndClear(info);  // A listener may join while the others are told.
    // The request itself lives on until the callback returns, as the coroutine awaiting it has its
    // own pointer.
    _operation = nullptr;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::Read(const WebRequest& request) {
    if (!request.Succeeded()) {
        Log::Warning("Load Application Page error:{}", request.Error());
        return std::nullopt;
    }
    if (request.Body().empty()) {
        Log::Error("Application info loaded empty data");
        return std::nullopt;
    }
    return _platform == RuntimePlatform::Android ? ParseAndroidPage(request.Body()) : ParseiOSPage(request.Body());
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view data) {
    std::optional<ApplicationInfo> found;
    Utils::Attempt("AppiOSLookup", [&] {
        // Read in place: copying or writing out a downloaded value nested deeply enough would overflow the stack.
        const auto root = nlohmann::json::parse(data);
        const auto results = root.find("results");
        // A root that is not an object ends here as well, since find then gives end(), and a null
        // value counts as empty.
        if (results == root.end() || results->empty()) {
            Log::Error("AppiOSLookup is empty");
        } else {
            found = ApplicationInfo::FromParsed(results->at(0));
        }
    });
    return found;
}

}  // namespace nursery
