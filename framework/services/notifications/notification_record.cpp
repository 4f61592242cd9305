/*
 * Turns the builder's settings into a finished record: an id, a moment in UTC and JSON for the
 * plug-in. All times start from the device's clock, and local ones are converted with its UTC
 * offset. The setters can come in any order, but one that sets the target time must run before
 * `Build`, which fills in a missing id and hands the record to the back end.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "framework/services/notifications/notification_back_ends.h"

namespace nursery {

namespace {

namespace chrono = std::chrono;
using Builder = NativeNotifications::Builder;

constexpr int kFirstDrawnId = 50;
constexpr int kEndOfDrawnIds = 1500;

chrono::milliseconds SinceEpoch() {
    return chrono::floor<chrono::milliseconds>(Device::Current().Now().time_since_epoch());
}

}  // namespace

Builder::Builder(std::string titleText, std::string messageText)
    : Builder(kNoId, std::move(titleText), std::move(messageText)) {
    EnsureId();
}

Builder::Builder(int givenId, std::string titleText, std::string messageText, bool custom)
    : id(givenId), title(std::move(titleText)), message(std::move(messageText)), isCustomNotification(custom) {}

chrono::local_days Builder::Today() {
    // The offset is added before rounding down to days: 23:30 UTC at +2 hours is 01:30, so the
    // next date.
    return chrono::local_days(chrono::floor<chrono::days>(SinceEpoch() + Device::Current().UtcOffset()));
}

Builder& Builder::DelayMillis(std::int64_t delay) {
    // Counts from this call, not from `Build`.
    targetTime = SinceEpoch().count() + delay;
    return *this;
}

Builder& Builder::TargetTime(chrono::local_time<chrono::milliseconds> time) {
    // Local time minus the offset gives UTC: 09:00 at +2 hours is stored as 07:00.
    targetTime = (time.time_since_epoch() - Device::Current().UtcOffset()).count();
    return *this;
}

Builder& Builder::TargetTime(chrono::weekday day, int hours, int minutes) {
    // The difference of two weekdays is 0 to 6 days, whatever their order. From a Wednesday to
    // Monday it is 5.
    const chrono::local_days date = Today() + (day - chrono::weekday(Today()));
    // Minutes may reach 60 here, which carries over: 18 and 59 give 19:00.
    return TargetTime(date + chrono::hours(hours) + chrono::minutes(minutes + 1));
}

void Builder::EnsureId() {
    if (id == kNoId) id = Random::Range(kFirstDrawnId, kEndOfDrawnIds);
}

void Builder::Build() {
    if (targetTime == 0) return Log::Error("NativeNotifications: Unable to build a notification without target time.");
    // The id stays in this builder, so building it again uses the same one.
    EnsureId();
    instance().InitNotification(*this);
#ifdef NURSERY_DEBUG_BUILD
    Log::Info(
        "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall Icon: "
        "{}\nIcon: {}\nTarget URL: {}",
        id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
#endif
}

std::string Builder::ToJson() const {
    const nlohmann::ordered_json record = {
        {"id", id},
        {"title", title},
        {"message", message},
        {"targetTime", targetTime},
        {"repeatRate", repeatRate},
        {"intentInfo", intentInfo},
        {"sound", sound},
        {"visibleIcon", visibleIcon},
        {"url", url},
        {"backgroundName", backgroundName},
        {"smallIconName", smallIconName},
        {"styleName", styleName},
        {"isCustomNotification", isCustomNotification},
    };
    // Text stays UTF-8 instead of being escaped. Invalid bytes are replaced, where the default
    // would throw, and that throw would come outside the `try` in `AndroidNotification::Call`.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace nursery
