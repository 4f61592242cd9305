/*
 * Defines what a notification back end must do and the two that exist: one that does nothing and
 * one that talks to Android's plug-in. `NativeNotifications::instance()` chooses between them, and
 * `Builder::Build` passes finished notifications to `InitNotification`. The full
 * `NativeNotifications` header is needed here because a nested class such as `Builder` can't be
 * declared ahead from outside.
 */
#pragma once

#include <string_view>

#include "framework/services/notifications/native_notifications.h"
#include "framework/services/notifications/notification_plugin.h"

namespace nursery {

class INativeNotification {
public:
    virtual ~INativeNotification() = default;

    virtual void CancelById(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RestorePausedNotifications() = 0;
    virtual std::optional<std::string> GetLaunchIntent() = 0;
    virtual std::optional<std::string> GetAllNotifications() = 0;
    virtual void CancelObsoleteNotifications() = 0;
    // Expects a builder with its id and target time in place; `Builder::Build` sees to both before
    // it calls this.
    virtual void InitNotification(const NativeNotifications::Builder& builder) = 0;
};

class NotSupportedNotification final : public INativeNotification {
public:
    void CancelById(int) override {}
    void CancelAllNotifications() override {}
    void RestorePausedNotifications() override {}
    std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
    std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
    void CancelObsoleteNotifications() override {}
    void InitNotification(const NativeNotifications::Builder&) override {}
};

/// Talks to the plug-in. After its first failure it stays silent for the run.
class AndroidNotification final : public INativeNotification {
public:
    // `Call` uses this name in its log line. The plug-in itself is found through
    // `NotificationPlugin::Find`.
    static constexpr char native_android_class_name[] = "com.dovorirari.notification.Notification";

    void CancelById(int id) override;
    void CancelAllNotifications() override;
    void RestorePausedNotifications() override;
    std::optional<std::string> GetLaunchIntent() override;
    std::optional<std::string> GetAllNotifications() override;
    void CancelObsoleteNotifications() override;
    /// The first of an installation cancels the obsolete ones beforehand.
    void InitNotification(const NativeNotifications::Builder& builder) override;

private:
    template <class Result, class... Parameters, class... Arguments>
    Result Call(std::string_view name, Result (INotificationPlugin::*method)(Parameters...),
                const Arguments&... arguments);

    // Falls to false at the first failure in `Call`, and nothing sets it back.
    bool valid_class = true;
};

}  // namespace nursery
