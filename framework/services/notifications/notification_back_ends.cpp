/*
 * Carries requests to the phone's notification plug-in. The public methods of
 * `AndroidNotification` pass a method pointer to `Call`, which finds the plug-in, runs the method
 * and turns a failure into an empty result. `InitNotification` adds a one-time clean-up,
 * remembered in the preferences, before it sends the builder as JSON.
 */
#include "framework/services/notifications/notification_back_ends.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/core/logging/catched_exception.h"

namespace nursery {

namespace {

constexpr char kObsoleteCancelledKey[] = "ObsoleteNotifications";

}  // namespace

// `Parameters` and `Arguments` are deduced apart, so an argument need not match the parameter's
// type exactly. On failure the caller gets `Result()`: nothing for void, `nullopt` for an
// optional.
template <class Result, class... Parameters, class... Arguments>
Result AndroidNotification::Call(std::string_view name, Result (INotificationPlugin::*method)(Parameters...),
                                 const Arguments&... arguments) {
    if (!valid_class) return Result();
    if (INotificationPlugin* plugin = NotificationPlugin::Find()) {
        try {
            return (plugin->*method)(arguments...);
        } catch (const std::exception& e) {
            // The phone's side is also given the app's activity.
            Log::Error("NativeNotifications: Exeption in method {} with {} args\n", name, sizeof...(arguments) + 1);
            Utils::LogException(e);
        }
    } else {
        Log::Error("NativeNotifications: {} class not found", native_android_class_name);
    }
    // Reached both when the plug-in is absent and when it threw. If `GetLaunchIntent` throws, a
    // later `CancelById(7)` returns at the first line, so install the plug-in before the first
    // call.
    valid_class = false;
    return Result();
}

void AndroidNotification::CancelById(int id) {
    Call("cancelNotificationById", &INotificationPlugin::cancelNotificationById, id);
}

void AndroidNotification::CancelAllNotifications() {
    Call("cancelAllNotification", &INotificationPlugin::cancelAllNotification);
}

void AndroidNotification::RestorePausedNotifications() {
    Call("restoreNotifications", &INotificationPlugin::restoreNotifications);
}

std::optional<std::string> AndroidNotification::GetLaunchIntent() {
    return Call("getLastIntentContent", &INotificationPlugin::getLastIntentContent);
}

std::optional<std::string> AndroidNotification::GetAllNotifications() {
    return Call("getAllSavedNotificationsString", &INotificationPlugin::getAllSavedNotificationsString);
}

void AndroidNotification::CancelObsoleteNotifications() {
    Call("cancelObsoleteNotifications", &INotificationPlugin::cancelObsoleteNotifications);
}

void AndroidNotification::InitNotification(const NativeNotifications::Builder& builder) {
    if (Preferences::GetInt(kObsoleteCancelledKey) != 1) {
        // The mark is set before the call, so the clean-up is tried once even if it fails. It also
        // precedes `initNotification`, when the new notification is not yet there to be cancelled.
        Preferences::SetInt(kObsoleteCancelledKey, 1);
        CancelObsoleteNotifications();
    }
    Call("initNotification", &INotificationPlugin::initNotification, builder.ToJson());
}

}  // namespace nursery
