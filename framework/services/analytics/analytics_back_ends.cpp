/*
 * Passes logged events on to two analytics services, each subscribed to the analytics manager's
 * event. Both treat a screen view specially, taking the scene's name out of the default field.
 * Aerolog also samples screen views and shortens texts, while Zumo sends values as they are and
 * refuses empty ones.
 */
#include "framework/services/analytics/analytics_back_ends.h"

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

namespace {

constexpr std::size_t kTextLimit = 100;

// A screen event without fields has no name to give, so it is sent as an ordinary event.
bool IsScreenView(const std::string& event, const AnalyticsFields& fields) {
    return !fields.empty() && event == EnumName(AnalyticsEvents::LogScreen);
}

void RequireValue(const AnalyticsFields::value_type& field) {
    if (std::holds_alternative<std::monostate>(field.second))
        throw std::invalid_argument(field.first + " has no value");
}

// Takes the first field with the default name and turns a number into text; it throws if that
// field is empty or absent.
std::string ScreenName(const AnalyticsFields& fields) {
    for (const auto& field : fields) {
        if (field.first != AnalyticsManager::default_field_name) continue;
        RequireValue(field);
        if (const auto* whole = std::get_if<int>(&field.second)) return fmt::to_string(*whole);
        if (const auto* fraction = std::get_if<float>(&field.second)) return fmt::to_string(*fraction);
        return std::get<std::string>(field.second);
    }
    throw std::out_of_range("A screen view needs a message");
}

/// Counts characters, not the bytes of UTF-8.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Only bytes that begin a character are counted, so the cut never splits one: "aéb" with a
    // count of 2 gives "aé", three bytes.
    const auto startsOneTooMany = [&count](unsigned char byte) { return (byte & 0xc0U) != 0x80U && count-- == 0; };
    return {text.begin(), std::find_if(text.begin(), text.end(), startsOneTooMany)};
}

void ListenOnce(Callback<const std::string&, const AnalyticsFields&> backEnd) {
    // Subscribing twice would otherwise send each event twice.
    if (!AnalyticsManager::OnLogEvent().Contains(backEnd)) AnalyticsManager::OnLogEvent() += backEnd;
}

}  // namespace

void AnalyticsZumoLog::Subscrbe() {
    AwakeStatic::Done();
    if (Utils::GetTargetPlatform() == RuntimePlatform::IPhonePlayer) EngineAnalytics::Get().LimitUserTracking();
    ListenOnce(&Log);
}

void AnalyticsZumoLog::Log(const std::string& event, const AnalyticsFields& fields) {
    kAnalyticsLog.Attempt("Zumo Analytics", [&] {
        if (IsScreenView(event, fields))
            return EngineAnalytics::Get().CustomEvent(event, {{"screen", ScreenName(fields)}});
        // Checked before sending, so one empty value stops the whole event.
        std::for_each(fields.begin(), fields.end(), RequireValue);
        EngineAnalytics::Get().CustomEvent(event, fields);
    });
}

void AnalyticsAerolog::Subscribe() {
    nursery::Log::Info("Initialize Quv Aerolog Services");
    ListenOnce(&Log);
    RefreshCollectScreenViewEvent();
    EngineAnalytics::Get().OnRemoteSettingsUpdated += &RefreshCollectScreenViewEvent;
}

void AnalyticsAerolog::RefreshCollectScreenViewEvent() {
    if (!Device::Current().IsMobile()) return;  // The hub sends nothing here, so there is nothing to sample.
    const int runs = EngineAnalytics::Get().GetRemoteSetting(kSamplingSetting, screenViewReduceFactor);
    // Drawn once per refresh, not per event, so screen views are kept or dropped together until
    // the next refresh. With 10, they are kept only if the draw is 0; with 1 or less there is no
    // draw and they are always kept.
    collectScreenView = runs <= 1 || Random::Range(0, runs) == 0;
}

void AnalyticsAerolog::Log(const std::string& event, const AnalyticsFields& fields) {
    const bool isScreenView = IsScreenView(event, fields);
    if (isScreenView && !collectScreenView) return;
    Utils::Attempt({}, [&] {
        std::vector<CloudParameter> parameters;
        if (isScreenView)
            parameters = {{ICloudAnalytics::kScreenClass, "game.scene"},
                          {ICloudAnalytics::kScreenName, ScreenName(fields)}};
        for (const auto& field : fields) {
            // The default field already went out as the screen's name, so a screen view does not
            // repeat it.
            if (!isScreenView || field.first != AnalyticsManager::default_field_name)
                parameters.push_back(GetParameter(field));
        }
        CloudAnalytics::Get().LogEvent(
            isScreenView ? ICloudAnalytics::kScreenView : FirstCharacters(event, AnalyticsManager::event_name_limit),
            parameters);
    });
}

CloudParameter AnalyticsAerolog::GetParameter(const AnalyticsFields::value_type& field) {
    const auto& [name, value] = field;
    // Trimmed before the cut, so outer spaces do not use up the limit.
    if (const auto* text = std::get_if<std::string>(&value)) return {name, FirstCharacters(Trim(*text), kTextLimit)};
    if (const auto* fraction = std::get_if<float>(&value)) return {name, static_cast<double>(*fraction)};
    const auto* whole = std::get_if<int>(&value);
    // A field without a value is sent as 0 here instead of being refused.
    return {name, std::int64_t{whole ? *whole : 0}};
}

}  // namespace nursery
