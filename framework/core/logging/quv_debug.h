#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/utils/enum_names.h"

namespace nursery {

enum class QuvDebug { Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization };
NURSERY_ENUM_NAMES(QuvDebug, Game, ADS, Audio, Analytics, AssetBundles, SceneLoader, Localization)

/// One module's tagged part of the log, used through the constants below: `kAudioLog.Warning("No group {}", id)`.
/// Informational lines print only while the channel is enabled; all others always do.
class QuvDebugExtensions {
public:
    constexpr explicit QuvDebugExtensions(QuvDebug channel) : _channel(channel) {}

    bool IsEnabled() const;
    /// Overrides the channel's default.
    void SetEnabled(bool debugLogMode) const;
    std::string GetTag() const;

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (IsEnabled()) Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// The message straight after the target's class name.
    template <class Target>
    void LogFor(const Target& target, std::string_view message) const {
        Log("{}{}", TypeName(typeid(target)), message);
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    void Exception(std::string_view message, const std::exception& e) const;

    /// `Utils::Attempt` on this channel.
    template <class Code>
    bool Attempt(std::string_view context, Code&& code) const {
        try {
            code();
            return true;
        } catch (const std::exception& e) {
            Exception(context, e);
            return false;
        }
    }

    /// Forces every channel on, or gives every channel its default back.
    static void ForceAll(bool isForced);
    static bool AreAllForced();

private:
    static std::optional<bool>& OverrideOf(QuvDebug channel);
    void Write(LogLevel level, std::string_view message) const;

    /// Each channel's override, by its number: forced on, forced off, or none for the channel's default.
    static inline std::array<std::optional<bool>, 8> debugMode;

    QuvDebug _channel;
};

inline constexpr QuvDebugExtensions kGameLog{QuvDebug::Game};
inline constexpr QuvDebugExtensions kAdsLog{QuvDebug::ADS};
inline constexpr QuvDebugExtensions kAudioLog{QuvDebug::Audio};
inline constexpr QuvDebugExtensions kAnalyticsLog{QuvDebug::Analytics};
inline constexpr QuvDebugExtensions kAssetBundlesLog{QuvDebug::AssetBundles};
inline constexpr QuvDebugExtensions kSceneLoaderLog{QuvDebug::SceneLoader};
inline constexpr QuvDebugExtensions kLocalizationLog{QuvDebug::Localization};

}  // namespace nursery
