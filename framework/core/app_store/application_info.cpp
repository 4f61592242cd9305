/*
 * Keeps this game's own store description in one shared place, along with the loader of an update
 * under way. GetCurrent fills the shared value from the cache file or the shipped resource.
 * UpdateCurrent asks the store, and OnCurrentInfoUpdated then puts the answer in memory and on
 * disk and lets the loader go. A failed update leaves the value, its time stamp and the cache file
 * as they were.
 */
#include "framework/core/app_store/application_info.h"

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/immortal.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "framework/core/app_store/application_info_loader.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/utils/stamps.h"

namespace nursery {

namespace {

constexpr int kFreshDays = 2;

// FromParsed and ToJson both walk this table, so a text field listed here is read and saved alike.
constexpr std::pair<const char*, std::string ApplicationInfo::*> kTextFields[] = {
    {"artworkUrl100", &ApplicationInfo::artworkUrl100}, {"trackName", &ApplicationInfo::trackName},
    {"description", &ApplicationInfo::description},     {"trackId", &ApplicationInfo::trackId},
    {"artistId", &ApplicationInfo::artistId},           {"version", &ApplicationInfo::version},
    {"bundleId", &ApplicationInfo::bundleId},
};

struct Known {
    std::optional<ApplicationInfo> current;
    std::shared_ptr<ApplicationInfoLoader> loader;
};

std::filesystem::path CacheFile() {
    return Storage::TemporaryCacheFolder() / (std::string(ApplicationInfo::fileName) + ".json");
}

}  // namespace

ApplicationInfo ApplicationInfo::FromJson(std::string_view json) {
    return FromParsed(nlohmann::json::parse(json));
}

ApplicationInfo ApplicationInfo::FromParsed(const nlohmann::json& root) {
    ApplicationInfo info;
    // These two throw when the member is there with a wrong type, while a text field that is
    // neither string nor number just stays empty.
    info.updateDisabled = root.value("updateDisabled", false);
    info.ipadScreenshotUrls = root.value("ipadScreenshotUrls", std::vector<std::string>());
    for (const auto& [name, field] : kTextFields) {
        const auto member = root.find(name);
        if (member == root.end()) continue;
        if (member->is_string()) info.*field = *member;
        if (member->is_number()) info.*field = member->dump();  // The store writes its ids as numbers.
    }
    return info;
}

std::string ApplicationInfo::ToJson() const {
    nlohmann::json root = {{"ipadScreenshotUrls", ipadScreenshotUrls}, {"updateDisabled", updateDisabled}};
    for (const auto& [name, field] : kTextFields) root[name] = this->*field;
    // Page text may hold bytes that are not valid UTF-8. They are replaced here, where the default
    // handler would throw and the cache would not be written.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
    auto& current = Immortal<Known>().current;
    if (current) return current;
    // A cache file that does not parse throws before the assignment, so current stays empty and
    // the resource is tried next.
    Utils::Attempt("Read AppStore Info from Cache", [&current] {
        if (const auto cached = ReadFile(CacheFile())) current = FromJson(*cached);
    });
    return current ? current : GetCurrentFromResources(Utils::GetTargetPlatform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(RuntimePlatform platform) {
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer) return std::nullopt;
    std::optional<ApplicationInfo> shipped;
    Utils::Attempt("Read AppStore Info from Resources", [&] {
        const auto json =
            Resources::Load((platform == RuntimePlatform::Android ? "Android" : "iOS") + std::string(fileName));
        // A successful read also replaces the shared value, whatever it held before.
        if (json && !json->empty()) Immortal<Known>().current = shipped = FromJson(*json);
    });
    return shipped;
}

std::shared_ptr<WebRequest> ApplicationInfo::UpdateCurrent(Result result, bool force) {
    auto& loader = Immortal<Known>().loader;
    // Joining comes before the age check, so a second caller waits for the store's answer even
    // without force.
    if (loader) {
        loader->onLoaded += std::move(result);
        return loader->operation();
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, kFreshDays)) {
        result(GetCurrent());
        return nullptr;
    }

    const RuntimePlatform platform = Utils::GetTargetPlatform();
    const std::string bundle = Utils::GetApplicationBundle();
    loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
    loader->info->bundleId = bundle;
    loader->onLoaded += &OnCurrentInfoUpdated;
    return loader->LoadAppInfo(platform == RuntimePlatform::Android
                                   ? ApplicationInfoLoader::GetAndroidAppInfoURL(bundle, Language::English)
                                   : ApplicationInfoLoader::GetiOSAppInfoURL(bundle, Language::English));
}

void ApplicationInfo::OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
    // The stamp moves on success only, so a failed update does not start a new two-day wait.
    if (info) {
        Immortal<Known>().current = info;
        Utils::SetCurrentTimeToPref(updateTimeStampPref);
        Utils::Attempt("Save Curren Application info to cache", [&info] {
            if (const auto error = WriteFileSafely(CacheFile(), info->ToJson())) throw std::system_error(error);
        });
    }
    // Cleared after a failure too, or later calls would join a loader that is done. The loader
    // outlives this line, as the request's callback still holds it.
    Immortal<Known>().loader = nullptr;
}

}  // namespace nursery
