#pragma once

#include <optional>
#include <string>

#include "framework/services/platform_service.h"

namespace nursery {

/// The part of a phone that shows notifications. Any call may throw. A desktop has none.
class INotificationPlugin {
public:
    virtual ~INotificationPlugin() = default;

    virtual void initNotification(const std::string& json) = 0;
    virtual void cancelNotificationById(int id) = 0;
    virtual void cancelAllNotification() = 0;
    virtual void restoreNotifications() = 0;
    virtual void cancelObsoleteNotifications() = 0;
    virtual std::optional<std::string> getLastIntentContent() = 0;
    virtual std::optional<std::string> getAllSavedNotificationsString() = 0;
};

using NotificationPlugin = PlatformService<INotificationPlugin>;

}  // namespace nursery
