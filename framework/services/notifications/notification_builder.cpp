/*
 * Schedules a scene's notification for tomorrow in the device's language. `Wake` and `Build` both
 * lead to `Schedule`, which picks the text, works out the time and passes a copy to
 * `NativeNotifications::Builder`. For repeating notifications a preference named after the id
 * records that the scheduling was done.
 */
#include "framework/services/notifications/notification_builder.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/localization/system_language.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

namespace {

using Texts = std::vector<NotificationBuilder::LocalizedNotify>;

constexpr float kBuildDelay = 3;

// The result points into `texts`, so it is valid no longer than that list. Where a language occurs
// twice, the first entry wins.
const Texts::value_type* Select(const Texts& texts, Language lang) {
    for (const Language wanted : {lang, Language::English}) {
        const auto found =
            std::find_if(texts.begin(), texts.end(), [=](const auto& text) { return text.lang == wanted; });
        if (found != texts.end()) return &*found;
    }
    return texts.empty() ? nullptr : &texts.front();
}

/// Works on a copy, whose minutes become the time itself.
void Schedule(NativeNotifications::Builder notification, const Texts& texts) {
    const bool repeats = notification.repeatRate != 0;
    if (repeats) notification.EnsureId();
    const std::string mark = fmt::format("BuildNotify_{}", notification.id);
    if (repeats && Preferences::HasKey(mark)) return;
    const auto* text = Select(texts, SystemLanguage::FromCode(Device::Current().LanguageCode()));
    if (!text) return Log::Error("NotificationBuilder: localized text for not found.");
    // Written after the text was found, so a notification without texts leaves no mark and can be
    // tried again. With id 7 the key is `BuildNotify_7`.
    if (repeats) Preferences::SetString(mark, "1");

    const auto tomorrow = NativeNotifications::Builder::Today() + std::chrono::days(1);
    notification.title = text->title;
    notification.message = text->message;
    // A `targetTime` of 540 becomes 09:00 tomorrow, and 0 becomes midnight. The conversion comes
    // before `Build`, which takes 0 for a missing time.
    notification.TargetTime(tomorrow + std::chrono::minutes(notification.targetTime)).Build();
}

}  // namespace

void NotificationBuilder::Build() const {
    Schedule(info, localizedText);
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(Language lang) const {
    return Select(localizedText, lang);
}

void NotificationBuilder::Wake() {
    // Draws the id on the component itself, since `Schedule` changes just its copy. The delayed
    // call and a later `Build` then share one id, and so one mark.
    if (info.repeatRate != 0) info.EnsureId();
    if (!awakeBuild || Utils::GetTargetPlatform() != RuntimePlatform::Android) return;
    DelayedCallHandler::DelayedCallScaled(
        Unowned([notification = info, texts = localizedText] { Schedule(notification, texts); }), kBuildDelay);
}

}  // namespace nursery
