#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/core/analytics/analytics_fields.h"
#include "framework/core/utils/enum_names.h"

namespace nursery {

class Scene;

enum class AnalyticsEvents {
    StartApplication,
    CloseApplication,
    LogScreen,
    Promo,
    VersionApplication,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer,
    Notification,
};
NURSERY_ENUM_NAMES(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom,
                   LevelComplete, DownloadFromServer, Notification)

/// An event's name: a text, or a member of any named enumeration.
struct AnalyticsEventName {
    AnalyticsEventName(const char* name) : text(name ? name : "") {}
    AnalyticsEventName(std::string name) : text(std::move(name)) {}
    AnalyticsEventName(NamedEnum auto member) : text(EnumName(member)) {}

    std::string text;
};

/// The one way from the game to the analytics back ends, which it knows only as listeners. Off a phone it sends
/// nothing. From its first use on it also reports each scene that becomes active.
class AnalyticsManager {
public:
    /// Between the fields of a message text, and between a field's name and its value.
    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr std::size_t event_name_limit = 40;
    /// The field that carries a single value.
    static constexpr std::string_view default_field_name = "message";
    /// The editor preference that would switch the analytics log channel on; a player has none, so it stays off.
    static constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    /// Added to screen names when above 0.
    static inline int game_mode = 0;

    static void Log(const AnalyticsEventName& name, const AnalyticsFields& fields = {});
    /// The value goes into the default field; an empty one means no fields.
    static void Log(const AnalyticsEventName& name, std::string_view value);
    static void Log(const AnalyticsEventName& name, std::string field_name, AnalyticsValue value);
    /// The older form, whose message is read by `ParseAnalyticsFields`.
    static void LogEvent(const AnalyticsEventName& name, std::string_view message = {});
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

    /// A listener that throws is logged and ends that delivery.
    static Event<const std::string&, const AnalyticsFields&>& OnLogEvent();
    /// Listeners may change the screen's name, or clear it so that nothing is reported.
    static Event<std::string&, Scene&>& OnScreenViewLog();
};

}  // namespace nursery
