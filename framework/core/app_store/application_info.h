#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

class WebRequest;

/// An app as its store describes it. The fields are the members of the store's JSON answer and of the cache file.
struct ApplicationInfo {
    /// Is given nothing when there is no description to be had.
    using Result = Callback<const std::optional<ApplicationInfo>&>;

    static constexpr std::string_view fileName = "AppStoreInfo";
    static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";
    static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    std::string& name() { return trackName; }
    std::string& iconURL() { return artworkUrl100; }
    std::string& accountId() { return artistId; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    /// Throws for anything but a JSON object. Missing members stay empty.
    static ApplicationInfo FromJson(std::string_view json);
    /// Reads the object where it is: a downloaded value may be nested too deeply to be copied or written out.
    static ApplicationInfo FromParsed(const nlohmann::json& root);
    std::string ToJson() const;

    /// This game's own: from memory, else the cache file, else the shipped resource.
    static std::optional<ApplicationInfo> GetCurrent();
    static std::optional<ApplicationInfo> GetCurrentFromResources(RuntimePlatform platform);

    /// Asks the store, or joins the request under way. Unless forced, a description from the last two days is
    /// answered at once instead, and there is no request.
    static std::shared_ptr<WebRequest> UpdateCurrent(Result result, bool force);
    static void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info);
};

}  // namespace nursery
