/*
 * Stands in for a phone's review, update, notification, analytics and remote value services. A
 * test chooses the answers through public fields, and most of what the game asks lands in public
 * containers for it to read later. Nothing here waits or starts a thread: a listener or callback
 * that gets an answer gets it inside the call that asked, so the caller must be ready for it
 * before that call returns.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/core/review/review_service.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/notifications/notification_plugin.h"
#include "framework/services/remote_config/config_service.h"
#include "framework/services/update/app_update_plugin.h"

namespace nursery {

/// A made-up store's rating dialog.
class ScriptedReview final : public IReviewService {
public:
    enum class Answer { Complete, Fail, None };

    /// With `None`, the script answers through `launches`.
    Answer answer = Answer::Complete;
    std::vector<std::shared_ptr<IReviewListener>> launches;

    void Launch(std::shared_ptr<IReviewListener> listener) override {
        // Noted before the answer, so a callback that looks at `launches` already finds its own
        // listener there.
        launches.push_back(listener);
        if (answer == Answer::Complete) listener->onComplete();
        if (answer == Answer::Fail) listener->onFailed();
    }
};

/// A made-up store's update check.
class ScriptedAppUpdate final : public IAppUpdateBridge {
public:
    enum class Answer { Skip, Throw, None };

    /// With `None`, the script answers through `listener`.
    Answer answer = Answer::Skip;
    // Holds the listener of the latest check that did not throw; the next such check replaces it.
    std::shared_ptr<IAppUpdateListener> listener;

    void check(std::shared_ptr<IAppUpdateListener> given) override {
        if (answer == Answer::Throw) throw std::runtime_error("The store does not answer");
        // Stored before it is answered: the move leaves `given` empty, so the answer has to go
        // through the member.
        listener = std::move(given);
        if (answer == Answer::Skip) listener->onSkippedAppUpdate();
    }
};

/// Writes down what it is asked, as in "cancelNotificationById 7".
class ScriptedNotifications final : public INotificationPlugin {
public:
    std::optional<std::string> launchIntent;
    // While set, each call throws from `Record` before anything is stored, so `calls` and
    // `scheduled` stay as they were.
    bool isBroken = false;
    std::vector<std::string> calls;
    // The cancelling calls are noted in `calls` but take nothing out of here: after two
    // `initNotification` and one `cancelAllNotification` the saved text is still "Notifications:
    // 2".
    std::vector<std::string> scheduled;

    void initNotification(const std::string& json) override {
        Record("initNotification");
        scheduled.push_back(json);
    }
    void cancelNotificationById(int id) override { Record("cancelNotificationById " + std::to_string(id)); }
    void cancelAllNotification() override { Record("cancelAllNotification"); }
    void restoreNotifications() override { Record("restoreNotifications"); }
    void cancelObsoleteNotifications() override { Record("cancelObsoleteNotifications"); }
    std::optional<std::string> getLastIntentContent() override {
        Record("getLastIntentContent");
        return launchIntent;
    }
    std::optional<std::string> getAllSavedNotificationsString() override {
        Record("getAllSavedNotificationsString");
        return "Notifications: " + std::to_string(scheduled.size());
    }

private:
    void Record(std::string call) {
        if (isBroken) throw std::runtime_error("The notifications do not answer");
        calls.push_back(std::move(call));
    }
};

/// Both analytics services.
class ScriptedAnalytics final : public IEngineAnalytics, public ICloudAnalytics {
public:
    std::map<std::string, int> remoteSettings;
    bool isTrackingLimited = false;
    std::vector<std::pair<std::string, AnalyticsFields>> engineEvents;
    std::vector<std::pair<std::string, std::vector<CloudParameter>>> cloudEvents;

    void CustomEvent(const std::string& name, const AnalyticsFields& data) override {
        engineEvents.emplace_back(name, data);
    }
    void LimitUserTracking() override { isTrackingLimited = true; }
    int GetRemoteSetting(const std::string& key, int fallback) const override {
        // A key set to 0 gives 0; the fallback is for keys that the test left out.
        return remoteSettings.contains(key) ? remoteSettings.at(key) : fallback;
    }
    void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) override {
        cloudEvents.emplace_back(name, parameters);
    }
};

// Activation changes nothing in `values`: what a test puts there can be read before it as well as
// after.
class ScriptedRemoteValues final : public IRemoteValues {
public:
    std::map<std::string, std::string> values;

    void Activate(std::function<void()> then) override { then(); }
    void FetchAndActivate(std::function<void()> then) override { then(); }
    // `at` throws std::out_of_range for a missing key, so a test must set each key that the game
    // will read.
    std::string GetValue(const std::string& key) const override { return values.at(key); }
};

}  // namespace nursery
