#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/loadables/loadable_object.h"
#include "framework/services/bundles/asset_bundle.h"
#include "framework/services/bundles/bundle_hash.h"

namespace nursery {

class WarningPanel;
class WebRequest;

/// Fetches one content bundle and hands it, or null, to its subscribers. An HTTPS address is downloaded into the
/// bundle cache, or taken from it when that version is kept; anything else is read as a local file. A download
/// waits for the network if allowed, gives up when it stalls, retries a few times, may move once to the alternative
/// server, and reports every outcome to analytics.
class LoadAssetBundle : public LoadableObject {
public:
    using Completed = Callback<BundlePtr>;

    static constexpr char analyticsTable[] = "asset_bundle";
    /// The number of retries that reads as no limit.
    static constexpr int kUnlimitedAttempts = 2147483647;
    static constexpr int kDefaultAttempts = 3;

    /// Set once a request has failed where an alternative server is configured; every later request of the run
    /// goes there.
    static inline bool isUsingAlternativeServer = false;

    explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

    const std::string& bundle_url() const { return _identifier; }

    LoadAssetBundle& OnComplete(Completed callback);
    void RemoveOnComplete(const Completed& callback) { OnLoadDone -= callback; }
    bool HasSubscribers() const { return static_cast<bool>(OnLoadDone); }
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(Hash128::FromVersion(version)); }
    LoadAssetBundle& SetHash(const Hash128& hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool wait);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();
    /// Not done and not prepared, at another address. A download under way ends without delivering.
    LoadAssetBundle& SetURL(std::string url);
    LoadAssetBundle& Reset();

    const Hash128& bundle_hash() const { return _bundleHash; }
    int allowed_attempts() const { return _allowedAttempts; }
    bool allow_update_app_dialogue() const { return _allowUpdateAppDialogue; }
    const std::string& last_error() const { return _lastError; }

    float progress() const override;
    /// Done at once, and without subscribers. A download under way ends at its next step without delivering.
    void Dispose() override;

    bool IsCached() const;
    /// Reads a local file now and delivers it.
    virtual BundlePtr Load();
    void CallLoadDoneEvent(const BundlePtr& content);

    // The steps of a download.
    void UseAlternativeServer();
    void BreakLoad(const BundlePtr& content);
    void OnLoadDoneReturn(const BundlePtr& content);
    bool StillWaitReachable() const { return allow_wait_connection && !isDone(); }
    bool StillShowDialog() const;
    void HandleNotReachableMessage();
    void HandleWaitServerConnection(bool isShow = true);
    /// True once no attempt is left; then it has delivered null.
    bool IsBreakOnError(std::string error_message);
    /// Every desktop counts, since none can update the game from a store.
    static bool IsEditorOrStandalone();

private:
    enum class Next { End, RetryNow, RetryLater };

    Routine GetInstruction() override;
    bool IsStale(std::uint64_t run) const { return isDone() || run != _generation; }
    Routine WaitForNetwork();
    bool TryDeliverCached();
    Routine Watch(std::shared_ptr<WebRequest> request, std::uint64_t run);
    Routine WaitForUpdate(std::uint64_t run);
    Next Conclude(const WebRequest& request);
    Next ConcludeSuccess(const WebRequest& request);
    Next HandleError(const std::string& error);
    void LoadLocally();
    BundlePtr OpenContent(std::string_view bytes, std::string& error) const;
    std::string AlternativeAddress() const;
    float Timeout() const;
    static void SendEvent(std::string value);

    Hash128 _bundleHash;
    SafeEvent<BundlePtr> OnLoadDone;
    bool allow_wait_connection = true;
    bool _allowUpdateAppDialogue = true;
    int _allowedAttempts = kDefaultAttempts;
    int attempts_left = kDefaultAttempts;
    std::string _lastError;
    bool cached_version = false;
    BundlePtr loaddedBundle;
    std::shared_ptr<WebRequest> load_operation;
    Ref<WarningPanel> network_panel;
    Ref<WarningPanel> server_panel;

    /// Raised by every start and re-target, so that an earlier run notices it is no longer wanted.
    std::uint64_t _generation = 0;
    std::string _alternativeAddress;
    bool _aborted = false;
    bool _waitingForUpdate = false;
};

}  // namespace nursery
