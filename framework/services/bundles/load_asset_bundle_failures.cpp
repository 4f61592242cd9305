// What a bundle loader does when a download fails or the network is gone: retry, give up, try the other server,
// and the waiting messages.
#include "engine/platform/device.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/messages/service_message.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/network/wait_allow_internet.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/load_asset_bundle.h"

namespace nursery {
namespace {

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" by "aa" turns "a-a" into "aa-aa". The searched text must not
    // be empty, as it would match at every position and the loop would not end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

LoadAssetBundle::Next LoadAssetBundle::HandleError(const std::string& error) {
    if (IsBreakOnError(error)) return Next::End;
    // On a desktop, or when waiting is not allowed, a failure uses two attempts, the second with
    // the message just stored. With 3 allowed, the first failure takes the counter from 3 to 1 and
    // the second ends the load; on a mobile device that may wait, the fourth does.
    if ((!allow_wait_connection || IsEditorOrStandalone()) && IsBreakOnError(_lastError)) return Next::End;
    return Next::RetryLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
    if (error_message.empty()) error_message = "Skip on lost connection";
    kAssetBundlesLog.Error("Load error: {}. URL: {}", error_message, _identifier);
    // A message repeated in a row goes to analytics once, although it is logged each time.
    if (error_message != _lastError) SendEvent(error_message);
    // Tested before counting down, so with 0 allowed attempts the first failure ends the load, and
    // null is delivered here.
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
    // The waiting messages go before the subscribers run, so a message that a subscriber brings up
    // is not hidden again.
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
    // An empty root must stop here, because ReplaceAll cannot take an empty text to search for.
    if (!settings || settings->global_bundle_storage_alernativePath.empty() || root.empty()) return {};
    const std::string address = ReplaceAll(_identifier, root, settings->global_bundle_storage_alernativePath);
    // Lower case serves the test only; the returned address keeps its letters. An empty result
    // means that Conclude does not switch servers.
    return ToLower(address).starts_with("https://") ? address : std::string();
}

bool LoadAssetBundle::StillShowDialog() const {
    return loadMode() == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void LoadAssetBundle::HandleNotReachableMessage() {
    // After the first failure of a run the panel is left as it is until BreakLoad hides it.
    if (!_lastError.empty()) return;
    const bool isOnline = Device::Current().IsOnline();
    if (network_panel) {
        // The panel goes as soon as either reason for it ends: the level has finished loading or
        // the network is back.
        if (!SceneLoaderBase::IsLoadingLevel() || isOnline) {
            network_panel->HideMessage();
            network_panel = nullptr;
        }
    } else if (SceneLoaderBase::IsLoadingLevel() && !isOnline) {
        network_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, false);
    }
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
    // Only a change of state acts, so repeated calls neither stack panels nor hide one twice.
    if (isShow && !server_panel) {
        server_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, false);
    } else if (!isShow && server_panel) {
        server_panel->HideMessage();
        server_panel = nullptr;
    }
}

}  // namespace nursery
