/*
 * Follows reminders down to what the phone's notification plugin is asked for, with a scripted
 * plugin that records the names of the calls and the JSON of the scheduled notifications. Some
 * tests use NativeNotifications::Builder directly, others put a NotificationBuilder component into
 * the menu scene. They check the JSON, the choice of text and time, and the preference that keeps
 * a repeating reminder from being scheduled twice. The start-up talks to the plugin as well, so
 * the recorded calls are cleared before they are compared.
 */
#include "framework/services/notifications/native_notifications.h"

#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/services/notifications/notification_builder.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scripted device starts on 2 June 2025 at 10:00 UTC, a Monday.
constexpr std::int64_t kLaunchMillis = 1'748'858'400'000;
constexpr std::int64_t kTomorrowMillis = 1'748'908'800'000;  // 3 June, 00:00 UTC.
constexpr std::int64_t kMillisInMinute = 60'000;

class Notifications : public testing::Test {
protected:
    // Taken before the Game is built, since members are initialised in the order of their
    // declaration.
    ScriptedNotifications& plugin = *ScriptedPhone::Current().notifications;
    Game game{{.isPhone = true}};

    /// The start-up scene has asked for the launch intent by then.
    void Start() {
        game.WaitForScene("MainMenu");
        plugin.calls.clear();
    }

    /// Off until it is filled in, as a scene builds it.
    NotificationBuilder& AddBuilder(std::vector<NotificationBuilder::LocalizedNotify> texts, bool awakeBuild = true) {
        SceneObject& object = SceneManager::Active().Create("Reminder");
        object.SetActive(false);
        auto& builder = object.Add<NotificationBuilder>();
        builder.awakeBuild = awakeBuild;
        // That is 540, nine in the morning. The device starts at 10:00, so the time has passed for
        // the day and the reminder falls on the next one.
        builder.info.targetTime = 9 * 60;  // Minutes after midnight.
        builder.localizedText = std::move(texts);
        object.SetActive(true);
        return builder;
    }
};

TEST_F(Notifications, ANotificationReachesThePhoneAsCompactJsonInAFixedOrderAndTheFirstClearsOldOnes) {
    Start();
    // Taken in the same frame as the builds, in whole milliseconds, so a delay of 60 seconds must
    // give exactly this number plus 60'000.
    const std::int64_t now =
        std::chrono::floor<std::chrono::milliseconds>(Device::Current().Now().time_since_epoch()).count();
    NativeNotifications::Builder(7, "Tiba \"wakes\"", "Время играть").DelaySeconds(60).Build();
    // The delay of one millisecond is there to give a target time, without which the build is
    // refused. One day of repeat becomes 24 * 60 * 60 * 1000 = 86400000 milliseconds.
    NativeNotifications::Builder(8, "Again", "").RepeatDays(1).DelayMillis(1).Build();

    EXPECT_THAT(plugin.calls, ElementsAre("cancelObsoleteNotifications", "initNotification", "initNotification"));
    // The outer braces are doubled for fmt. In a raw string the backslashes stay, so the quotes in
    // the title are expected in their JSON escape.
    EXPECT_EQ(plugin.scheduled.at(0),
              fmt::format(R"({{"id":7,"title":"Tiba \"wakes\"","message":"Время играть","targetTime":{},)"
                          R"("repeatRate":0,"intentInfo":"","sound":1,"visibleIcon":1,"url":"",)"
                          R"("backgroundName":"quv_style_1","smallIconName":"ic_notify_small_gamepad",)"
                          R"("styleName":"quv_notification_default","isCustomNotification":false}})",
                          now + 60'000));
    EXPECT_THAT(plugin.scheduled.at(1), testing::HasSubstr(R"("repeatRate":86400000,)"));
}

TEST_F(Notifications, WithoutATargetTimeNothingIsAsked) {
    const ExpectedLog refused("Unable to build a notification without target time.");
    plugin.calls.clear();
    NativeNotifications::Builder(7, "Title", "Message").Build();
    EXPECT_THAT(plugin.calls, IsEmpty());
}

TEST_F(Notifications, ABrokenPluginIsAskedOnceAndThenHasNoLaunchIntent) {
    const ExpectedLog failed("Exeption in method getLastIntentContent with 1 args");
    const ExpectedLog cause("The notifications do not answer");
    plugin.calls.clear();
    plugin.launchIntent = "AddCoins";
    plugin.isBroken = true;
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), std::nullopt);
    // The plugin would answer now, and an intent is waiting, but the first failure is remembered:
    // the second question gives nothing and does not reach the plugin.
    plugin.isBroken = false;
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), std::nullopt);
    EXPECT_THAT(plugin.calls, IsEmpty());
}

TEST_F(Notifications, TheSceneReminderComesTomorrowInTheDevicesLanguageEvenAfterItsSceneHasGone) {
    // There is no Japanese text in the builder, so the English one must be taken, though the
    // Russian one stands first.
    ScriptedDevice::Current().languageCode = "ja";
    game.WaitForScene("MainMenu");
    NotificationBuilder& builder =
        AddBuilder({{Language::Russian, "Малыш", "Пора"}, {Language::English, "Baby", "Time to play"}});
    // Gone before any frame has run, so the scheduling within the next 3.5 seconds cannot depend
    // on the object still being there.
    builder.object().Destroy();
    game.Wait(3.5f);
    ASSERT_EQ(plugin.scheduled.size(), 1U);
    // 540 minutes are 32'400'000 milliseconds, which added to midnight gives 1748941200000, 3 June
    // at 09:00 UTC.
    EXPECT_THAT(plugin.scheduled.at(0),
                testing::HasSubstr(fmt::format(R"("title":"Baby","message":"Time to play","targetTime":{},)",
                                               kTomorrowMillis + 9 * 60 * kMillisInMinute)));
    static_assert(kTomorrowMillis > kLaunchMillis);
}

TEST_F(Notifications, EachBuildOfAOneTimeReminderAimsAtTheSameTime) {
    game.WaitForScene("MainMenu");
    const NotificationBuilder& builder = AddBuilder({{Language::Russian, "Малыш", "Пора"}}, /*awakeBuild=*/false);
    builder.Build();
    builder.Build();
    ASSERT_EQ(plugin.scheduled.size(), 2U);
    // Compares the JSON from the target time onwards, which leaves out the fields before it, such
    // as the id. A first build that moved the target on by a day would show here.
    EXPECT_EQ(plugin.scheduled.at(0).substr(plugin.scheduled.at(0).find("targetTime")),
              plugin.scheduled.at(1).substr(plugin.scheduled.at(1).find("targetTime")));
    EXPECT_THAT(plugin.scheduled.at(0), testing::HasSubstr(R"("title":"Малыш")")) << "the only language there is";
}

TEST_F(Notifications, ARepeatingReminderIsScheduledOnceForItsIdAndOnlyWhenItHasTexts) {
    const ExpectedLog textless("NotificationBuilder: localized text for not found.");
    game.WaitForScene("MainMenu");
    NotificationBuilder& silent = AddBuilder({}, /*awakeBuild=*/false);
    silent.info.id = 200;
    silent.info.RepeatDays(1);
    silent.Build();
    // A key left by the refused build would mark the reminder as scheduled, and the build with
    // texts below would then be skipped.
    EXPECT_FALSE(Preferences::HasKey("BuildNotify_200")) << "nothing was scheduled";

    silent.localizedText = {{Language::English, "Baby", "Time to play"}};
    silent.Build();
    // Finds the key of the build before it, so the number of scheduled notifications stays at 1.
    silent.Build();
    EXPECT_EQ(plugin.scheduled.size(), 1U);
    EXPECT_EQ(Preferences::GetString("BuildNotify_200"), "1");
}

}  // namespace
}  // namespace nursery
