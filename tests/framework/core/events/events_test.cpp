/*
 * Checks the event type, log channels, ad settings, analytics and menu extensions without starting
 * a game. Listeners write letters or values into local variables, so one comparison shows who ran,
 * how often and in what order. Failures of listeners are expected as log lines and must not keep
 * the others from running. Ad and analytics state is reached through static functions, and the
 * device is switched to a phone in mid-test where that matters.
 */
#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/storage/preferences.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/logging/quv_debug.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

// Keeps a reference to trace, which must outlive the event. Copies of the returned action count as
// the same listener, which is what listing once and removing rely on.
Action Write(std::string& trace, char letter) {
    return Unowned([&trace, letter] { trace += letter; });
}

TEST(SafeEvents, AListenerIsListedOnceAndDroppedWhenItThrows) {
    std::string trace;
    SafeEvent<> event;
    const Action a = Write(trace, 'a');
    event += [] { throw std::logic_error("bad"); };
    event += a;
    event += a;
    event += nullptr;
    const ExpectedLog failure("SafeEvent std::logic_error - bad");
    event.Invoke();
    event.Invoke();
    // One letter for each of the two calls: a was added twice but listed once, and it still ran
    // after the listener before it threw.
    EXPECT_EQ(trace, "aa");
    EXPECT_EQ(failure.count(), 1);
    event -= a;
    // Nothing is left: the thrower went at its first failure, a was just removed, and null was
    // never listed.
    EXPECT_FALSE(event);
}

TEST(SafeEvents, AListenerMayRemoveTheNextAddAnotherOrDestroyTheEvent) {
    std::string trace;
    auto event = std::make_unique<SafeEvent<>>();
    const Action removed = Write(trace, 'x');
    *event += Unowned([&] {
        *event -= removed;
        *event += Write(trace, 'b');
    });
    *event += removed;
    *event += Write(trace, 'a');
    *event += Unowned([&] { event.reset(); });
    // The first listener takes out x before its turn and puts b at the end. Then a runs, the next
    // listener destroys the event, and b is still called. Invoke therefore may not touch the event
    // itself once a listener has run.
    event->Invoke();
    EXPECT_EQ(trace, "ab");
}

TEST(SafeEvents, ThoseWhoJoinDuringInvokeAndClearStayForNextTime) {
    std::string trace;
    SafeEvent<> event;
    event += Unowned([&] { event += Write(trace, 'b'); });
    event += Write(trace, 'a');
    // Unlike Invoke, which also reaches listeners added on the way, this leaves b for the next
    // call: the first run gives only a, the second only b.
    event.InvokeAndClear();
    EXPECT_EQ(trace, "a");
    event.InvokeAndClear();
    EXPECT_EQ(trace, "ab");
}

TEST(LogChannels, OnlyInformationIsFiltered) {
    const ExpectedLog lines("Quv SceneLoader ► ");
    kSceneLoaderLog.Log("hidden");
    kSceneLoaderLog.Warning("shown");
    kSceneLoaderLog.SetEnabled(true);
    kSceneLoaderLog.Log("shown");
    QuvDebugExtensions::ForceAll(false);
    kSceneLoaderLog.Log("hidden");
    // The two lines are the warning, which passes while the channel is off, and the one message
    // logged between SetEnabled and ForceAll.
    EXPECT_EQ(lines.count(), 2);
}

TEST(AdState, TheEnabledFormatsStayWithinTheirLimitsAndAreStored) {
    using enum AdTypeFlags;
    std::vector<AdTypeFlags> changes;
    AdsInterop::OnEnabledAdsChanged() += Unowned([&](AdTypeFlags formats) { changes.push_back(formats); });
    // The first argument is the most that may be enabled and the second the least. With nothing
    // stored yet, the whole maximum applies, which is stored as 3.
    AdsInterop::InitAndGetAd(Small | Interstitial, Small);
    EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 3);
    AdsInterop::SetEnabledAds(Rewarded);
    // Rewarded lies outside the maximum, so 0 is stored, while listeners are told Small because
    // the minimum is added afterwards. The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("typesadsavailable", -1), 0);
    EXPECT_THAT(changes, ElementsAre(Small | Interstitial, Small));
}

TEST(AdState, AStoredZeroLeavesOnlyTheMinimum) {
    Preferences::SetInt("typesadsavailable", 0);
    // A stored 0 is a choice, not an absence: it does not bring back the maximum, and only
    // InitAndGetAd adds the minimum to it.
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::Small), AdTypeFlags::Small);
}

TEST(AnalyticsHub, ScreensAndWellNamedEventsGoOutOnlyOnAPhone) {
    std::vector<std::string> sent;
    AnalyticsManager::OnLogEvent() += Unowned([&](const std::string& name, const AnalyticsFields& fields) {
        sent.push_back(fields.empty() ? name : name + "=" + std::get<std::string>(fields[0].second));
    });
    // The name comes by reference, so a listener may alter it; a cleared name stops the screen
    // from being sent.
    AnalyticsManager::OnScreenViewLog() += [](std::string& name, Scene&) {
        if (name == "Secret") name.clear();
    };
    NewScene("Desk");
    ScriptedDevice::Current().kind = PlatformKind::Phone;
    NewScene("None");
    NewScene("Secret");
    AnalyticsManager::game_mode = 3;
    NewScene("Kitchen");
    const ExpectedLog tooLong("Param names can be 1..40 characters long!");
    AnalyticsManager::Log(std::string(41, 'x'));
    AnalyticsManager::Log(std::string(40, 'x'), "");
    // Desk came before the device was a phone, None and Secret are held back, and the name of 41
    // characters is refused where 40 pass. The game mode is appended to the screen's name, hence
    // Kitchen_3.
    EXPECT_THAT(sent, ElementsAre("LogScreen=Kitchen_3", std::string(40, 'x')));
}

TEST(AnalyticsHub, AMessageIsReadIntoTypedFields) {
    // Only plain numbers become typed. A minus sign, a second dot or a value too big for an int
    // leaves text, an empty piece is skipped, and a piece without a colon gets the key "message".
    // A repeated key throws.
    const AnalyticsFields expected = {{"level", 5},   {"time", 2.5f},         {"x", "-3"},
                                      {"v", "1.2.3"}, {"big", "99999999999"}, {"message", "started"}};
    EXPECT_EQ(ParseAnalyticsFields("level: 5;;time:2.5;x:-3;v:1.2.3;big:99999999999;started"), expected);
    EXPECT_THROW(ParseAnalyticsFields("a:1;a:2"), std::invalid_argument);
}

TEST(MenuExtensions, TheyRunByPriorityAndAFailedOneDoesNotCount) {
    HiddenMenuExtensions::AddBuildInfo(
        "Low", [](std::string& text) { text += "c"; }, -100);
    HiddenMenuExtensions::AddBuildInfo(
        "Page.Bad", [](std::string&) { throw std::runtime_error("no"); }, 5);
    HiddenMenuExtensions::AddBuildInfo("Plain", [](std::string& text) { text += "b"; });
    HiddenMenuExtensions::AddBuildInfo(
        "High", [](std::string& text) { text += "a"; }, 100);
    const ExpectedLog failure("Hidden menu attach BuildInfo extension failed. Target: Page.Bad");
    std::string text;
    // The higher priority runs first, so the text reads abc although c was added first. Four
    // extensions run, and the one that throws is left out of the returned count.
    EXPECT_EQ(HiddenMenuExtensions::RunBuildInfo(text), 3);
    EXPECT_EQ(text, "abc");
}

}  // namespace
}  // namespace nursery
