/*
 * Checks events and hands them to the listeners of a shared `Hub`. The `Log` overloads and
 * `LogEvent` all end in the one that takes a list of fields, which alone checks the name and the
 * device. The hub also subscribes to scene changes, which come back through `Log` as screen
 * events.
 */
#include "framework/core/analytics/analytics_manager.h"

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_names.h"

namespace nursery {

namespace {

void ReportScreen(const std::string& /*previous*/, Scene& scene) {
    // A copy, since listeners may rewrite it.
    std::string name = scene.name();
    if (name == none_scene) return;
    // With `game_mode` 2, a scene "Level" is reported as "Level_2".
    if (AnalyticsManager::game_mode > 0) name += "_" + std::to_string(AnalyticsManager::game_mode);
    kAnalyticsLog.Attempt("OnScreenViewLog", [&] { AnalyticsManager::OnScreenViewLog().Raise(name, scene); });
    if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

struct Hub {
    Hub() { SceneManager::OnActiveChanged() += &ReportScreen; }

    Event<const std::string&, const AnalyticsFields&> onLogEvent;
    Event<std::string&, Scene&> onScreenViewLog;
};

}  // namespace

void AnalyticsManager::Log(const AnalyticsEventName& name, const AnalyticsFields& fields) {
    // Checked before the device, so that a bad name shows in the log off a phone too. The size
    // counts bytes: 40 pass, 41 do not.
    if (name.text.empty() || name.text.size() > event_name_limit) {
        kAnalyticsLog.Error("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit);
    } else if (Device::Current().IsMobile()) {
        kAnalyticsLog.Attempt("Log Event", [&] { OnLogEvent().Raise(name.text, fields); });
    }
}

void AnalyticsManager::Log(const AnalyticsEventName& name, std::string_view value) {
    value.empty() ? Log(name) : Log(name, std::string(default_field_name), std::string(value));
}

void AnalyticsManager::Log(const AnalyticsEventName& name, std::string field_name, AnalyticsValue value) {
    AnalyticsFields fields;
    fields.emplace_back(std::move(field_name), std::move(value));
    Log(name, fields);
}

void AnalyticsManager::LogEvent(const AnalyticsEventName& name, std::string_view message) {
    // Parsing runs outside `Attempt` and before the device check, so a field name that occurs
    // twice throws to the caller on any device.
    Log(name, ParseAnalyticsFields(message));
}

Event<const std::string&, const AnalyticsFields&>& AnalyticsManager::OnLogEvent() {
    return Immortal<Hub>().onLogEvent;
}

Event<std::string&, Scene&>& AnalyticsManager::OnScreenViewLog() {
    return Immortal<Hub>().onScreenViewLog;
}

}  // namespace nursery
