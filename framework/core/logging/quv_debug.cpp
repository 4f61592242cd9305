/*
 * Decides whether a log channel prints and puts the channel's tag before each message. An override
 * in the shared table wins over the default, which is looked up again on each query instead of
 * being stored.
 */
#include "framework/core/logging/quv_debug.h"

#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/utils/editor_bridge.h"

namespace nursery {

namespace {

#ifdef NURSERY_DEBUG_BUILD
constexpr bool kIsDebugBuild = true;
#else
constexpr bool kIsDebugBuild = false;
#endif

bool IsOnByDefault(QuvDebug channel) {
    switch (channel) {
        case QuvDebug::Audio: return QuvSettings::settings().audio_controller_debug;
        case QuvDebug::SceneLoader: return QuvSettings::settings().scene_loader_debug;
        case QuvDebug::Analytics:
            return EditorBridge::GetBoolEditorPrefs(AnalyticsManager::debug_mode_editor_prefs, false);
        // Game, ADS, AssetBundles and Localization have no setting of their own and follow the
        // build.
        default: return kIsDebugBuild;
    }
}

}  // namespace

// The enum skips 5, so that slot belongs to no channel. A number above 7 makes at() throw.
std::optional<bool>& QuvDebugExtensions::OverrideOf(QuvDebug channel) {
    return debugMode.at(static_cast<std::size_t>(channel));
}

bool QuvDebugExtensions::IsEnabled() const {
    return OverrideOf(_channel) ? *OverrideOf(_channel) : IsOnByDefault(_channel);
}

void QuvDebugExtensions::SetEnabled(bool debugLogMode) const {
    OverrideOf(_channel) = debugLogMode;
}

std::string QuvDebugExtensions::GetTag() const {
    return "Quv " + EnumName(_channel) + " ► ";
}

void QuvDebugExtensions::Exception(std::string_view message, const std::exception& e) const {
    CatchedException::Log(GetTag().append(message), e);
}

// Passing false also drops what SetEnabled stored, since both write to the same table.
void QuvDebugExtensions::ForceAll(bool isForced) {
    debugMode.fill(isForced ? std::optional(true) : std::nullopt);
}

bool QuvDebugExtensions::AreAllForced() {
    return OverrideOf(QuvDebug::Game).value_or(false);
}

void QuvDebugExtensions::Write(LogLevel level, std::string_view message) const {
    nursery::Log::Write(level, GetTag().append(message));
}

}  // namespace nursery
