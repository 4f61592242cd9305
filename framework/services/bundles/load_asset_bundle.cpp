#include "framework/services/bundles/load_asset_bundle.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/net/web_request.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/messages/service_message.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/network/wait_allow_internet.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundles_manager.h"

namespace nursery {

namespace {

constexpr int kNotFound = 404;
/// How long a download may go without progress beyond the request's own limit.
constexpr float kStallGraceSeconds = 5;
constexpr float kRetryDelaySeconds = 3;
constexpr float kProgressTolerance = 1e-6f;

bool IsSameProgress(float a, float b) {
    const float floor = 8 * std::numeric_limits<float>::min();
    return std::abs(a - b) <= std::max(kProgressTolerance * std::max(std::abs(a), std::abs(b)), floor);
}

/// 0 while it is not known.
std::int64_t ContentLengthOf(const WebRequest& request) {
    const std::string header = request.ResponseHeader("Content-Length");
    std::int64_t length = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), length);
    return error == std::errc() && end == header.data() + header.size() && length > 0 ? length : 0;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string BundleNameOf(const std::string& url) {
    return BundleCache::NameOf(url).value_or(url);
}

}  // namespace

LoadAssetBundle& LoadAssetBundle::OnComplete(Completed callback) {
    OnLoadDone += std::move(callback);
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(QuvSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetHash(const Hash128& hash) {
    _bundleHash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
    allow_wait_connection = wait;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    _allowUpdateAppDialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    _allowedAttempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    BundleCache::ClearAllCachedVersions(BundleNameOf(_identifier));
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    _identifier = std::move(url);
    return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
    ++_generation;
    _isDone = false;
    _loadPrepared = false;
    load_operation.reset();
    return *this;
}

float LoadAssetBundle::progress() const {
    if (isDone()) return 1;
    return load_operation ? load_operation->Progress() : 0;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone.Clear();
}

bool LoadAssetBundle::IsCached() const {
    return BundleCache::IsVersionCached(_identifier, _bundleHash);
}

BundlePtr LoadAssetBundle::Load() {
    _loadPrepared = true;
    const auto bytes = ReadFile(_identifier);
    std::string error;
    BundlePtr content = bytes ? OpenContent(*bytes, error) : nullptr;
    CallLoadDoneEvent(content);
    Dispose();
    return content;
}

void LoadAssetBundle::CallLoadDoneEvent(const BundlePtr& content) {
    OnLoadDoneReturn(content);
    OnLoadDone.Clear();
}

BundlePtr LoadAssetBundle::OpenContent(std::string_view bytes, std::string& error) const {
    return AssetBundle::Open(BundleNameOf(_identifier), bytes, error);
}

Routine LoadAssetBundle::GetInstruction() {
    const std::uint64_t run = ++_generation;
    _waitingForUpdate = false;
    if (_bundleHash.IsZero()) SetGlobalVersion();
    if (!IsValidURL()) co_return LoadLocally();

    attempts_left = _allowedAttempts;
    _lastError.clear();
    cached_version = IsCached();
    kAssetBundlesLog.Log("Start Load: {} Cached: {}", _identifier, cached_version);
    if (!cached_version) {
        kAssetBundlesLog.Log("Is Cached: {} Cached: {}", _identifier, cached_version);
        if (!allow_wait_connection && !Device::Current().IsOnline()) {
            kAssetBundlesLog.Log("Skip Load: {} Not Reachable network", _identifier);
            co_return BreakLoad(nullptr);
        }
        if (allow_wait_connection) co_await WaitForNetwork();
        if (IsStale(run)) co_return;
        SendEvent("Started");
    }
    _alternativeAddress = AlternativeAddress();
    for (Next next = Next::RetryNow; next != Next::End && !IsStale(run);) {
        if (next == Next::RetryLater) co_await Seconds(kRetryDelaySeconds);
        if (IsStale(run) || (cached_version && TryDeliverCached())) break;
        load_operation = WebRequest::Get(isUsingAlternativeServer ? _alternativeAddress : _identifier, Timeout());
        co_await Watch(load_operation, run);
        if (IsStale(run)) break;
        next = Conclude(*load_operation);
        if (_waitingForUpdate) co_await WaitForUpdate(run);
    }
    if (run == _generation) load_operation.reset();
    _alternativeAddress.clear();
}

void LoadAssetBundle::LoadLocally() {
    kAssetBundlesLog.Log("Start Local load: {}", _identifier);
    const auto bytes = ReadFile(_identifier);
    std::string error;
    BundlePtr content = bytes ? OpenContent(*bytes, error) : nullptr;
    if (bytes && !content) kAssetBundlesLog.Error("Load error: {}. Path: {}", error, _identifier);
    OnLoadDoneReturn(content);
}

Routine LoadAssetBundle::WaitForNetwork() {
    co_await WaitAllowInternet([this] { return StillWaitReachable(); }, [this] { return StillShowDialog(); }).Run();
}

/// A damaged copy in the cache would fail on every run, so it goes and the bundle is downloaded again.
bool LoadAssetBundle::TryDeliverCached() {
    std::string error = "it cannot be read";
    const auto bytes = BundleCache::Read(_identifier, _bundleHash);
    if (const BundlePtr content = bytes ? OpenContent(*bytes, error) : nullptr) {
        BreakLoad(content);
        return true;
    }
    kAssetBundlesLog.Error("The cached bundle {} is damaged ({}); it is removed", _identifier, error);
    BundleCache::Remove(_identifier, _bundleHash);
    cached_version = false;
    return false;
}

Routine LoadAssetBundle::Watch(std::shared_ptr<WebRequest> request, std::uint64_t run) {
    _aborted = false;
    float lastProgress = 0;
    double stallDeadline = -1;
    while (true) {
        co_await NextFrame();
        if (request->IsDone() || IsStale(run)) co_return;
        const float current = request->Progress();
        if (!IsSameProgress(current, lastProgress)) {
            stallDeadline = -1;
            lastProgress = current;
        } else if (stallDeadline < 0) {
            stallDeadline = Time::UnscaledNow() + Timeout() + kStallGraceSeconds;
        } else if (Time::UnscaledNow() >= stallDeadline) {
            _aborted = true;
            request->Abort();
            co_return;
        }
        if (cached_version) continue;
        if (_contentLength == 0) _contentLength = ContentLengthOf(*request);
        HandleNotReachableMessage();
    }
}

Routine LoadAssetBundle::WaitForUpdate(std::uint64_t run) {
    // The server no longer has this version: only a newer game can go on, so the loader never completes.
    while (!IsStale(run)) co_await NextFrame();
}

LoadAssetBundle::Next LoadAssetBundle::Conclude(const WebRequest& request) {
    if (_aborted) return HandleError("Timeout");
    if (request.ResponseCode() == kNotFound) {
        if (!_allowUpdateAppDialogue || IsEditorOrStandalone()) {
            BreakLoad(nullptr);
            return Next::End;
        }
        ServiceMessage::Hide();
        SendEvent("Not found " + request.Url());
        WarningPanel::ShowUpdateApplication();
        _waitingForUpdate = true;
        return Next::End;
    }
    if (request.Succeeded()) return ConcludeSuccess(request);
    if (!_alternativeAddress.empty() && !isUsingAlternativeServer) {
        UseAlternativeServer();
        return Next::RetryNow;
    }
    return HandleError(fmt::format("{}|Code:{}", request.Error(), request.ResponseCode()));
}

LoadAssetBundle::Next LoadAssetBundle::ConcludeSuccess(const WebRequest& request) {
    kAssetBundlesLog.Log("Complete: {} Cached: {}", request.Url(), cached_version);
    const auto received = static_cast<std::int64_t>(request.Body().size());
    if (_contentLength > 0 && received != _contentLength) {
        SendEvent("Not fully downloaded");
        kAssetBundlesLog.Log("Bundle was loaded not fully: {}:{}/{}", request.Url(), received, _contentLength);
        ClearAllCachedVersions();
        return HandleError("Not fully downloaded");
    }
    std::string error;
    loaddedBundle = OpenContent(request.Body(), error);
    if (!loaddedBundle) {
        kAssetBundlesLog.Error("The bundle {} is damaged: {}", request.Url(), error);
        return HandleError(fmt::format("Bundle is Null|Code:{}", request.ResponseCode()));
    }
    if (BundleCache::Store(_identifier, _bundleHash, request.Body())) {
        SendEvent("Done");
        BundleCache::ClearOtherCachedVersions(BundleNameOf(_identifier), _bundleHash);
    }
    BreakLoad(loaddedBundle);
    return Next::End;
}

LoadAssetBundle::Next LoadAssetBundle::HandleError(const std::string& error) {
    if (IsBreakOnError(error)) return Next::End;
    if ((!allow_wait_connection || IsEditorOrStandalone()) && IsBreakOnError(_lastError)) return Next::End;
    return Next::RetryLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
    if (error_message.empty()) error_message = "Skip on lost connection";
    kAssetBundlesLog.Error("Load error: {}. URL: {}", error_message, _identifier);
    if (error_message != _lastError) SendEvent(error_message);
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    --attempts_left;
    kAssetBundlesLog.Log("Attempts left:{}", attempts_left);
    _lastError = std::move(error_message);
    return false;
}

void LoadAssetBundle::BreakLoad(const BundlePtr& content) {
    ServiceMessage::Hide();
    if (network_panel) network_panel->HideMessage();
    network_panel = nullptr;
    OnLoadDoneReturn(content);
}

void LoadAssetBundle::OnLoadDoneReturn(const BundlePtr& content) {
    // A subscriber may re-target or drop this loader, so it is kept alive and its list copied first.
    const auto self = shared_from_this();
    const auto subscribers = OnLoadDone.CopyToList();
    for (const auto& subscriber : subscribers) {
        kAssetBundlesLog.Attempt("LoadAssetBundle", [&] { subscriber(content); });
    }
    if (subscribers.empty() && content) {
        kAssetBundlesLog.Error(
            "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
            "recommended to manage the downloaded AssetBundles for free resources.",
            content->name());
    }
}

void LoadAssetBundle::UseAlternativeServer() {
    isUsingAlternativeServer = true;
    const auto& settings = BundlesManager::settings();
    kAssetBundlesLog.Error("Change server from: {} to: {}", QuvSettings::settings().global_bundle_storage_path,
                           settings ? settings->global_bundle_storage_alernativePath : "");
    SendEvent("Change server");
}

/// Only where the main root is known, and only to another HTTPS address: the alternative must not weaken the rule
/// that bundles come over HTTPS.
std::string LoadAssetBundle::AlternativeAddress() const {
    const auto& settings = BundlesManager::settings();
    const std::string& root = QuvSettings::settings().global_bundle_storage_path;
    if (!settings || settings->global_bundle_storage_alernativePath.empty() || root.empty()) return {};
    const std::string address = ReplaceAll(_identifier, root, settings->global_bundle_storage_alernativePath);
    return ToLower(address).starts_with("https://") ? address : std::string();
}

bool LoadAssetBundle::StillShowDialog() const {
    return loadMode() == Mode::LoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void LoadAssetBundle::HandleNotReachableMessage() {
    if (!_lastError.empty()) return;
    const bool isOnline = Device::Current().IsOnline();
    if (network_panel) {
        if (!SceneLoaderBase::IsLoadingLevel() || isOnline) {
            network_panel->HideMessage();
            network_panel = nullptr;
        }
    } else if (SceneLoaderBase::IsLoadingLevel() && !isOnline) {
        network_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, false);
    }
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
    if (isShow && !server_panel) {
        server_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, false);
    } else if (!isShow && server_panel) {
        server_panel->HideMessage();
        server_panel = nullptr;
    }
}

bool LoadAssetBundle::IsEditorOrStandalone() {
    return !Device::Current().IsMobile();
}

float LoadAssetBundle::Timeout() const {
    return static_cast<float>(std::max(QuvSettings::settings().asset_bundle_request_timeout, 0));
}

void LoadAssetBundle::SendEvent(std::string value) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, std::move(value));
}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
    AllowUpdateApp(false);
    AllowRestartAfterError(0);
    // The subscriber lives in this loader, which outlives every delivery.
    LoadAssetBundle::OnComplete(Unowned([this](const BundlePtr& content) { OnBundleLoadDone(content); }));
}

std::string LoadManifestBundle::GetMainManifestURL() {
    const std::string platform = PathInfo::GetPlatformFolderName();
    PathInfo manifest = BundlesManager::GetBundle(BundlesManager::localizedBundle).path;
    manifest.postfix = platform;
    return manifest.Path(Language::None);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(Completed callback) {
    _onManifest += std::move(callback);
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const BundlePtr& content) {
    std::shared_ptr<BundleManifest> manifest;
    if (content) {
        manifest = std::make_shared<BundleManifest>();
        if (!content->TryLoadAsset(AssetBundle::kManifestAsset, *manifest)) {
            kAssetBundlesLog.Error("The bundle {} holds no {}", content->name(), AssetBundle::kManifestAsset);
            manifest.reset();
        }
        NextFrameCall::Add(Unowned([content] { content->Unload(false); }));
    }
    _onManifest.InvokeAndClear(manifest);
}

}  // namespace nursery
