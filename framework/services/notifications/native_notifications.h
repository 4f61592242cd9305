#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace nursery {

class INativeNotification;
class RectTransform;

/// Local notifications. Off Android nothing is scheduled and every question has no answer.
class NativeNotifications {
public:
    static constexpr char defaultBackgroundName[] = "quv_style_1";
    static constexpr char defaultSmallIconName[] = "ic_notify_small_gamepad";
    static constexpr char defaultStyleName[] = "quv_notification_default";

    class Builder;

    static INativeNotification& instance();

    static void CancelById(int id);
    static void CancelAllNotifications();
    static void RestorePausedNotifications();
    static void CancelObsoleteNotifications();
    /// That of the notification that launched the game, if one did.
    static std::optional<std::string> GetLaunchIntent();
    static std::optional<std::string> GetAllNotifications();

    /// The older way to a `Builder`. Times are milliseconds, and `vibrate` makes no difference.
    static void Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate = 0,
                       std::string intentInfo = {}, bool sound = true, bool vibrate = true, std::string url = {},
                       std::string backgroundName = {});

    // For the developer menu.
    static void AddTestButtonToHiddenMenu(RectTransform& row);
    static void AddActiveNotificationInfoToHiddenMenu(std::string& text);
    static void CreateTestNotificationAndQuit();
};

/// One notification: `Builder(7, "Hello", "Tiba is awake").DelaySeconds(60).Build()`.
class NativeNotifications::Builder {
public:
    static constexpr int kNoId = -1;

    Builder() = default;
    /// With an id drawn at random.
    Builder(std::string title, std::string message);
    Builder(int id, std::string title, std::string message, bool custom = false);

    int id = kNoId;
    std::string title;
    std::string message;
    /// Milliseconds since 1970 in UTC; 0 while it is not set.
    std::int64_t targetTime = 0;
    /// In milliseconds; 0 shows it once.
    std::int64_t repeatRate = 0;
    std::string intentInfo;
    int sound = 1;
    int visibleIcon = 1;
    std::string url;
    std::string backgroundName = defaultBackgroundName;
    std::string smallIconName = defaultSmallIconName;
    std::string styleName = defaultStyleName;
    bool isCustomNotification = false;

    /// The date on the device's own clock.
    static std::chrono::local_days Today();

    Builder& DelayMillis(std::int64_t delay);
    Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * kMillisInSecond); }
    Builder& TargetTime(std::chrono::local_time<std::chrono::milliseconds> time);
    /// A minute after that time on the next such day, today included.
    Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
    Builder& RepeatMillis(std::int64_t rate) { return Set(repeatRate, rate); }
    Builder& RepeatSeconds(std::int64_t rate) { return RepeatMillis(rate * kMillisInSecond); }
    Builder& RepeatDays(int days) { return RepeatMillis(days * kMillisInDay); }
    Builder& OpenIntent(std::string intent) { return Set(intentInfo, std::move(intent)); }
    Builder& OpenUrl(std::string address) { return Set(url, std::move(address)); }
    Builder& Background(std::string resName) { return Set(backgroundName, std::move(resName)); }
    Builder& SmallIcon(std::string resName) { return Set(smallIconName, std::move(resName)); }
    Builder& StyleType(std::string name) { return Set(styleName, std::move(name)); }
    /// No effect.
    Builder& StyleType(int /*type*/) { return *this; }
    Builder& Sound(bool isOn) { return Set(sound, isOn ? 1 : 0); }
    Builder& VisibleIcon(bool isVisible) { return Set(visibleIcon, isVisible ? 1 : 0); }

    /// Draws an id unless there is one.
    void EnsureId();
    /// Schedules it; an error without a target time.
    void Build();
    /// Compact, with the members in the order above.
    std::string ToJson() const;

private:
    static constexpr std::int64_t kMillisInSecond = 1000;
    static constexpr std::int64_t kMillisInDay = 86'400'000;

    template <class T>
    Builder& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
};

}  // namespace nursery
