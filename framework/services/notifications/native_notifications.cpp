/*
 * Forwards the static calls of `NativeNotifications` to the back end that `instance()` picks for
 * the running platform, so callers need no platform check of their own. `Notify` and the developer
 * menu's test go another way: they fill a `Builder`, whose `Build` hands the finished record to
 * that same back end. Nothing is stored here; what must last between calls lives in the back end.
 */
#include "framework/services/notifications/native_notifications.h"

#include <memory>

#include "engine/core/immortal.h"
#include "engine/loop/application.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/utils/runtime_platform.h"
#include "framework/services/notifications/notification_back_ends.h"

namespace nursery {

namespace {

// Lies above the 50 to 1500 from which `EnsureId` draws, so the test can't share an id with a
// drawn one.
constexpr int kTestId = 10020;
constexpr std::int64_t kTestDelayMillis = 10000;

}  // namespace

INativeNotification& NativeNotifications::instance() {
    if (Utils::GetTargetPlatform() == RuntimePlatform::Android) return Immortal<AndroidNotification>();
    return Immortal<NotSupportedNotification>();
}

void NativeNotifications::CancelById(int id) {
    instance().CancelById(id);
}

void NativeNotifications::CancelAllNotifications() {
    instance().CancelAllNotifications();
}

void NativeNotifications::RestorePausedNotifications() {
    instance().RestorePausedNotifications();
}

void NativeNotifications::CancelObsoleteNotifications() {
    instance().CancelObsoleteNotifications();
}

std::optional<std::string> NativeNotifications::GetLaunchIntent() {
    return instance().GetLaunchIntent();
}

std::optional<std::string> NativeNotifications::GetAllNotifications() {
    return instance().GetAllNotifications();
}

// The id is drawn by the `Builder` and not returned. Use a `Builder` with an id of your own where
// the notification must later be cancelled through `CancelById`.
void NativeNotifications::Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate,
                                 std::string intentInfo, bool sound, bool /*vibrate*/, std::string url,
                                 std::string backgroundName) {
    Builder(std::move(title), std::move(message))
        .DelayMillis(delay)
        .RepeatMillis(repeatRate)
        .OpenIntent(std::move(intentInfo))
        .Sound(sound)
        .OpenUrl(std::move(url))
        .Background(std::move(backgroundName))
        .Build();
}

void NativeNotifications::AddTestButtonToHiddenMenu(RectTransform& row) {
    CanvasConstructor::AddButton(row, "Test Push", &CreateTestNotificationAndQuit);
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& text) {
    // The line break is added even when there is no answer.
    text += GetAllNotifications().value_or("") + "\n";
}

void NativeNotifications::CreateTestNotificationAndQuit() {
    // Due 10 seconds from this call. It is handed over before the quit is requested.
    Builder(kTestId, "Test Title", "Test message", /*custom=*/true).DelayMillis(kTestDelayMillis).Build();
    Application::RequestQuit();
}

}  // namespace nursery
