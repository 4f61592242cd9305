/*
 * Plays the quit question, warning panels, service messages, the wait for a connection and the
 * store rating through a scripted game, and judges them by the texts shown, the taps accepted and
 * the state of the device. A test calls Start before it uses game, then alternates input with
 * short waits, because dialogs need time to open and close. Where something must outlast or cancel
 * a timer, the waits are chosen to fall on the right side of its deadline.
 */
#include "engine/loop/application.h"
#include "framework/core/localization/languages.h"
#include "framework/core/messages/quit_menu.h"
#include "framework/core/messages/service_message.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/network/wait_allow_internet.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/review/in_app_review.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/coroutine_handler.h"
#include "tests/framework/core/interface_stage.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {

namespace {

class Messages : public InterfaceStage {
protected:
    static constexpr const char* kQuestion = "Do you want to quit ?";
    static constexpr const char* kWaiting = "Waiting for network connection";

    // The wait comes before the look, so the one helper serves for both directions: true means the
    // text is up 0.7 s from now, false means it has gone by then.
    bool ShowsAfterAWhile(std::string_view text) {
        game->Wait(0.7f);
        return game->ShowsText(text);
    }
};

TEST_F(Messages, OnlyTheTickOfTheQuitQuestionQuits) {
    Start([](SceneObject& hud) { hud.Add<QuitMenu>(); });
    // The three ways to leave without quitting: the button, a tap away from the box, and a second
    // Back while the question is open.
    const std::function<void()> waysOut[] = {[this] { game->Tap("Cancel"); }, [this] { game->TapAt(kCorner); },
                                             [this] { game->Back(); }};
    for (const auto& leave : waysOut) {
        game->Back();
        ASSERT_TRUE(ShowsAfterAWhile(kQuestion));
        // A tap on the message lies inside the box and must not count as a tap away from it, so
        // the question has to survive this.
        game->TapAt(game->PlaceOf("Box/Message"));
        ASSERT_TRUE(ShowsAfterAWhile(kQuestion));
        // The place of the tick is looked up while the question is open. The tap after leave()
        // follows with no wait between, so it lands where the tick was while the question may
        // still be closing, and must not quit.
        const Vec2 tick = game->PlaceOf("Accept");
        leave();
        game->TapAt(tick);
        EXPECT_FALSE(ShowsAfterAWhile(kQuestion));
        // An assertion rather than an expectation: a quit requested here would let the last check
        // of the test pass without the final tap on Accept.
        ASSERT_FALSE(Application::IsQuitRequested());
    }
    game->Back();
    game->Wait(0.5f);
    game->Look("quit");
    game->Tap("Accept");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(game->IsPlaying("Button - Click"));
}

TEST_F(Messages, EveryPresetFitsTheScreenInRussian) {
    Start({}, {.size = {960, 720}, .language = "Russian"});
    const std::function<WarningPanel&()> presets[] = {WarningPanel::ShowUpdateApplication,
                                                      []() -> auto& {return WarningPanel::ShowWarningTryLater();
}
, []() -> auto& {
    return WarningPanel::ShowPleaseWait();
}
, []() -> auto& {
    return WarningPanel::ShowNoConnection();
}
};  // namespace
for (const auto& show : presets) {
    WarningPanel& panel = show();
    game->Wait(0.5f);
    game->Look("preset");
    const Rect box = panel.panel->ScreenRect();
    // The intersection equals the box only if the box lies wholly inside the safe area; an edge
    // that sticks out would be cut off and make the two differ.
    EXPECT_EQ(box.Intersection(Screen::SafeArea()), box);
    // Each preset is closed and given time to go before the next one opens, so that every box is
    // measured on a panel of its own.
    panel.HideMessage();
    game->Wait(0.6f);
}
}  // namespace nursery

TEST_F(Messages, TheNewestPanelIsCurrentAndPanelsCloseDuringAPause) {
    Start();
    // The pause is set before any panel opens, so both the delayed and the immediate hiding below
    // have to work while the game stands still.
    PauseManager::SetPause(true);
    const Ref<WarningPanel> first = WarningPanel::Show("First", true).HideMessage(2);
    const Ref<WarningPanel> second = WarningPanel::Show("Second", true);
    // A preset asked for while panels are up hands back the newest one, so its address is that of
    // second and no third panel appears.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), second.get());

    WarningPanel::Hide();
    game->Wait(0.6f);
    // First is still alive at this point, yet IsShown is false: closing the newest panel does not
    // make the older one current again.
    EXPECT_FALSE(second || WarningPanel::IsShown());
    EXPECT_TRUE(first);
    // 0.6 s and 2.1 s make 2.7 s, past the delay of 2 s given to first; at the check after 0.6 s
    // it was not yet due.
    game->Wait(2.1f);
    EXPECT_FALSE(first);
}

TEST_F(Messages, ThePictureStandsForTheTick) {
    Start();
    int accepted = 0;
    WarningPanel::ShowNoConnection().OnAccept(Unowned([&accepted] { ++accepted; }));
    game->Tap("Picture");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(Messages, WithoutTheTemplateEverySetterIsHarmless) {
    Start();
    // With no template the panel has none of its widgets, yet Show must still return an object on
    // which the whole chain of setters can be called.
    Templates::Register(WarningPanel::prefab_path, nullptr);
    const ExpectedLog warning("Prefab not found to path WarningPanel");
    const Ref<WarningPanel> panel =
        WarningPanel::ShowPleaseWait().SetTitle("a").SetToggle("b").SetProgress(1).OnCancel(nullptr);
    EXPECT_FALSE(panel->TryGetToggleValue());
    panel->HideMessage();
    // The panel is removed by the time this step has run, which empties the Ref.
    game->Step();
    EXPECT_FALSE(panel);
}

TEST_F(Messages, ALaterServiceMessageCancelsTheTimedHide) {
    Start();
    // This hide would be due at 0.3 s and the look comes at 0.7 s, so a timer that outlived the
    // second Show would have taken the new text away.
    ServiceMessage::Show("Soon gone", 0.3f);
    ServiceMessage::Show("1.2 / 8 MB").SetPosition(TextAnchor::LowerCenter);
    EXPECT_TRUE(ShowsAfterAWhile("1.2 / 8 MB"));
    game->Look("service message");
    ServiceMessage::Hide(0.3f);
    EXPECT_FALSE(ShowsAfterAWhile("1.2 / 8 MB"));
}

TEST_F(Messages, TheWaitForAConnectionAsksAboutCarrierData) {
    Start();
    ScriptedDevice& device = ScriptedDevice::Current();
    device.isOnline = false;
    WaitAllowInternet::isUseWiFiOnly = true;
    const RoutineHandle wait = CoroutineHandler::Start(WaitAllowInternet().Run());
    EXPECT_TRUE(ShowsAfterAWhile(kWaiting));

    // Being online is not enough here: with isUseWiFiOnly set, a carrier connection replaces the
    // waiting text by a question, and the routine keeps running until that is answered.
    device.isOnline = device.isOnCarrierData = true;
    EXPECT_FALSE(ShowsAfterAWhile(kWaiting));
    EXPECT_TRUE(wait.IsRunning());
    game->Look("wifi");
    game->Tap("Check");
    game->Tap("Accept");
    EXPECT_FALSE(ShowsAfterAWhile("Recommended to use WiFi only"));
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(Messages, AWaitThatIsGivenUpOrStoppedTakesItsDialogAway) {
    Start();
    ScriptedDevice::Current().isOnline = false;
    for (const bool isStopped : {false, true}) {
        bool isWanted = true;
        const RoutineHandle wait = CoroutineHandler::Start(WaitAllowInternet([&isWanted] { return isWanted; }).Run());
        EXPECT_TRUE(ShowsAfterAWhile(kWaiting));
        // The wish ends in both passes. In the second one Stop follows before another frame runs,
        // so the dialog must go because the routine is stopped and not because it asked the
        // condition again.
        isWanted = false;
        if (isStopped) wait.Stop();
        EXPECT_FALSE(ShowsAfterAWhile(kWaiting));
        EXPECT_FALSE(wait.IsRunning());
    }
}

TEST_F(Messages, ADesktopsReviewFailsQuietlyAndCallsBack) {
    Start();
    int calls = 0;
    InAppReview::Launch(Unowned([&calls] { ++calls; }));
    // The callback must not run inside Launch; it comes during the frames that follow, so a caller
    // can finish its own work first.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ShowsAfterAWhile("Please wait"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ScriptedDevice::Current().openedUrls.empty());
}

TEST_F(Messages, AReviewThatFailsAfterItsPanelWasDismissedOpensTheStorePage) {
    Start({}, {.isPhone = true});
    QuvSettings::settings().android_market_url = "market://details?id=";
    // The cast is to a reference, so it throws std::bad_cast if the installed service is not the
    // scripted one.
    auto& store = dynamic_cast<ScriptedReview&>(InAppReview::Service());
    // No answer leaves the request pending, which lets the test dismiss the panel first and report
    // the failure by hand afterwards.
    store.answer = ScriptedReview::Answer::None;
    int calls = 0;
    InAppReview::Launch(Unowned([&calls] { ++calls; }));
    EXPECT_TRUE(ShowsAfterAWhile("Please wait"));
    game->TapAt(kCorner);
    EXPECT_FALSE(ShowsAfterAWhile("Please wait"));

    // The late failure must still call back exactly once and open one page, although the panel
    // that belonged to it has gone.
    store.launches.at(0)->onFailed();
    game->Wait(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ScriptedDevice::Current().openedUrls.size(), 1U);
}

}  // namespace

}  // namespace nursery
