/*
 * Runs one load of a content bundle as a coroutine, from choosing the version to handing over the
 * result. GetInstruction reads a local path directly; otherwise it tries the cached copy and then
 * loops, where Watch follows a request frame by frame and Conclude turns its outcome into the next
 * step. Each run takes a number from _generation and compares it after waiting, so a run overtaken
 * by Reset, SetURL or a new start leaves without delivering. Failures go through HandleError,
 * which shares attempts_left and _lastError with the run.
 */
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
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundles_manager.h"

namespace nursery {

namespace {

constexpr int kNotFound = 404;
/// How long a download may go without progress beyond the request's own limit.
constexpr float kStallGraceSeconds = 5;
constexpr float kRetryDelaySeconds = 3;
constexpr float kProgressTolerance = 1e-6f;

// Compares relative to the larger value, so rounding noise does not count as progress: 0.5 and
// 0.5000001 differ by about 1e-7, under the allowed 5e-7. The floor keeps some tolerance near 0.
bool IsSameProgress(float a, float b) {
    const float floor = 8 * std::numeric_limits<float>::min();
    return std::abs(a - b) <= std::max(kProgressTolerance * std::max(std::abs(a), std::abs(b)), floor);
}

/// 0 while it is not known.
std::int64_t ContentLengthOf(const WebRequest& request) {
    const std::string header = request.ResponseHeader("Content-Length");
    std::int64_t length = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), length);
    // The whole header must be one positive number: "1024" gives 1024, while "12x", "-5" and an
    // empty header give 0.
    return error == std::errc() && end == header.data() + header.size() && length > 0 ? length : 0;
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
    // Reset ends the run for the old address; the subscribers and the hash stay, so a different
    // version needs SetHash as well.
    return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
    // A waiting run finds its number outdated when it resumes, and leaves.
    ++_generation;
    _isDone = false;
    loadPrepared = false;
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
    loadPrepared = true;
    const auto bytes = ReadFile(_identifier);
    std::string error;
    BundlePtr content = bytes ? OpenContent(*bytes, error) : nullptr;
    CallLoadDoneEvent(content);
    Dispose();
    return content;
}

// Clearing the list after delivery means a subscriber hears one result from here, whereas
// OnLoadDoneReturn alone leaves the subscribers in place.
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
    // A zero hash counts as not set, so the global assets version stands in for it.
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
        // The loader may have been disposed or re-targeted during the wait, so the run checks
        // again before it goes on.
        if (IsStale(run)) co_return;
        SendEvent("Started");
    }
    _alternativeAddress = AlternativeAddress();
    for (Next next = Next::RetryNow; next != Next::End && !IsStale(run);) {
        if (next == Next::RetryLater) co_await Seconds(kRetryDelaySeconds);
        // The cached copy is tried inside the loop: if it is damaged, cached_version turns false
        // and the same pass goes on to the download.
        if (IsStale(run) || (cached_version && TryDeliverCached())) break;
        load_operation = WebRequest::Get(isUsingAlternativeServer ? _alternativeAddress : _identifier, Timeout());
        co_await Watch(load_operation, run);
        if (IsStale(run)) break;
        next = Conclude(*load_operation);
        if (_waitingForUpdate) co_await WaitForUpdate(run);
    }
    // A newer run may already have put its own request here, so only the current run clears it.
    if (run == _generation) load_operation.reset();
    _alternativeAddress.clear();
}

void LoadAssetBundle::LoadLocally() {
    kAssetBundlesLog.Log("Start Local load: {}", _identifier);
    const auto bytes = ReadFile(_identifier);
    std::string error;
    BundlePtr content = bytes ? OpenContent(*bytes, error) : nullptr;
    // A file that was read but does not open is logged; one that cannot be read just delivers
    // null.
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

// Waits for the request, and aborts it when progress stands still too long. The first unchanged
// frame sets the deadline and any change clears it: with a timeout of 20 the abort comes 25
// seconds after that frame. A request that stays at 0 counts as standing still too.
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
            // Conclude reads this flag first, so the abort is reported as a timeout and not by the
            // request's own error.
            _aborted = true;
            request->Abort();
            co_return;
        }
        if (cached_version) continue;
        if (content_length == 0) content_length = ContentLengthOf(*request);
        HandleNotReachableMessage();
    }
}

Routine LoadAssetBundle::WaitForUpdate(std::uint64_t run) {
    // The server no longer has this version: only a newer game can go on, so the loader never completes.
    while (!IsStale(run)) co_await NextFrame();
}

// Turns a finished request into the loop's next step, and the order of the tests matters. A 404 is
// final and uses neither an attempt nor the alternative server. Another failure first moves to the
// alternative server, if there is one, at once and without costing an attempt; later ones go
// through HandleError.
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
    // A length of 0 means unknown and skips the check; 1000 bytes received of 1024 announced are a
    // failure, tried again while attempts last.
    if (content_length > 0 && received != content_length) {
        SendEvent("Not fully downloaded");
        kAssetBundlesLog.Log("Bundle was loaded not fully: {}:{}/{}", request.Url(), received, content_length);
        ClearAllCachedVersions();
        return HandleError("Not fully downloaded");
    }
    std::string error;
    loaddedBundle = OpenContent(request.Body(), error);
    if (!loaddedBundle) {
        kAssetBundlesLog.Error("The bundle {} is damaged: {}", request.Url(), error);
        return HandleError(fmt::format("Bundle is Null|Code:{}", request.ResponseCode()));
    }
    // The key is the main address even when the other server supplied the bytes, so a later
    // IsCached looks in the same place. Other versions go only after this one is stored, and a
    // failed store still delivers the bundle.
    if (BundleCache::Store(_identifier, _bundleHash, request.Body())) {
        SendEvent("Done");
        BundleCache::ClearOtherCachedVersions(BundleNameOf(_identifier), _bundleHash);
    }
    BreakLoad(loaddedBundle);
    return Next::End;
}

bool LoadAssetBundle::IsEditorOrStandalone() {
    return !Device::Current().IsMobile();
}

float LoadAssetBundle::Timeout() const {
    // A negative setting counts as 0, which leaves the stall limit at the 5 seconds of grace.
    return static_cast<float>(std::max(QuvSettings::settings().asset_bundle_request_timeout, 0));
}

void LoadAssetBundle::SendEvent(std::string value) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, std::move(value));
}

}  // namespace nursery
