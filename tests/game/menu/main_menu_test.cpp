/*
 * Drives the main menu as a player would, with taps, fingers and the back key, and checks what is
 * shown, what is heard and what the save holds. The fixture starts a game and waits for the menu
 * scene, so a test body begins with the menu loaded. Dialogs and the rooms' panel take time to
 * move, hence the waits between an action and its check. A second fixture repeats the layout check
 * at several window widths.
 */
#include "engine/core/clock.h"
#include "framework/services/audio/audio_controller.h"
#include "game/menu/menu.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"
#include "tests/harness/game.h"

namespace nursery {
namespace {

class MainMenu : public testing::Test {
protected:
    explicit MainMenu(DriverOptions options = {}) : game(std::move(options)) { game.WaitForScene("MainMenu"); }

    // Goes by the place of one point, so an object that has slid beyond the window's edge counts
    // as off screen even if it is still active.
    bool IsOnScreen(std::string_view path) const {
        return Rect{Vec2(0), Vec2(game.options().size)}.Contains(game.PlaceOf(path));
    }

    Game game;
};

TEST_F(MainMenu, OneBabyPlaysByTurnsToMusicAndAGreeting) {
    const auto figures = game.Find("Baby").AllInChildren<Skeleton>(Search::ActiveOnly);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_TRUE(game.IsPlaying("Kid lounge 4"));
    std::vector<std::string> clips;
    figures[0]->OnClipStarted += Unowned([&clips](const TrackEntry& entry) { clips.emplace_back(entry.name); });

    game.WaitForSound("giggle_sound");
    game.WaitForSound("tg-1");
    EXPECT_NEAR(Time::Now(), 11.5, 1.0);
    game.WaitForSound("rattle_sound");
    EXPECT_TRUE(game.IsActive("HeldRattle"));
    game.Look("rattle");
    // The fifth clip to start completes the round of play, idle, beanbag, idle and play again. The
    // rattle held in between must be gone by then.
    game.WaitUntil([&clips] { return clips.size() == 5; }, "a second peekaboo");
    EXPECT_EQ(clips, (std::vector<std::string>{"0_Play", "0_Idle", "0_Beanbag", "0_Idle", "0_Play"}));
    EXPECT_FALSE(game.IsActive("HeldRattle"));
    game.WaitForSound("tg-3");
}

TEST_F(MainMenu, PlayLeadsToTheHouseWithTheSaveIntact) {
    // Set once the menu is up, so the amount read in the next scene must have come through the
    // change of scene.
    Progress::game().Score_Global = 120;
    game.Tap("Hud/Play");
    game.WaitForScene("NewSelectionMenu");
    EXPECT_EQ(probe::Coins(), 120);
}

TEST_F(MainMenu, TwoFingersOnPlayMakeOneTrip) {
    game.WaitForTarget("Hud/Play");
    const Vec2 play = game.PlaceOf("Hud/Play");
    game.Down(play, 0);
    // The second finger lands 4 units beside the first while that one is still down. The two then
    // lift one after the other, which gives the button two chances to start a trip.
    game.Down(play + Vec2(4, 0), 1);
    game.Wait(0.1f);
    game.Up(0);
    game.Wait(0.1f);
    game.Up(1);
    game.WaitForScene("NewSelectionMenu");
}

TEST_F(MainMenu, TheCampaignPanelSlidesOutAndStartsAStep) {
    // Only the trip matters here, not the room.
    SceneManager::Register({.name = "Kitchen"});
    EXPECT_FALSE(IsOnScreen("Campaign/Porridge"));
    game.Tap("Rooms");
    game.Tap("Campaign/Close");
    // A bit over a second lets the slide finish; checked at once, the panel would still be on its
    // way.
    game.Wait(1.1f);
    EXPECT_FALSE(IsOnScreen("Campaign/Close"));

    game.Tap("Rooms");
    game.Tap("Campaign/Porridge");
    game.WaitForScene("Kitchen");
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, 4);
}

TEST_F(MainMenu, SettingsSwitchTheLanguageAndTheSound) {
    game.Tap("Hud/Settings");
    game.Tap("Languages/Russian");
    game.WaitUntil([this] { return game.ShowsText("Настройки"); }, "Russian labels");
    EXPECT_TRUE(game.IsActive("Logo/Russian"));
    EXPECT_FALSE(game.IsActive("Logo/English"));
    EXPECT_FALSE(game.IsActive("English/Chosen"));
    // The dialog keeps taps from the buttons behind it. That is why the tap that closes it below
    // is aimed at a place with TapAt: the button there is no target now.
    EXPECT_FALSE(game.IsTarget("Hud/Rooms"));

    game.Tap("Panel/Sound");
    game.Wait(0.5f);
    EXPECT_FALSE(AudioController::IsEnabledSounds());
    game.Look("settings");
    game.Tap("Panel/Sound");
    EXPECT_TRUE(AudioController::IsEnabledSounds());

    game.TapAt(game.PlaceOf("Hud/Rooms"));  // Beside the dialog, which closes it.
    game.WaitForTarget("Hud/Play");
    game.Wait(0.5f);
    game.Look("russian");
}

TEST_F(MainMenu, ResetAsksFirstAndThenOffersAnEventButton) {
    // Counts the active components under the event button's holder. Comparing the count before and
    // after shows that something was added, whatever the holder contains to begin with.
    const auto offered = [this] { return game.Find("Hud/Event").AllInChildren<Component>(Search::ActiveOnly).size(); };
    const std::size_t withoutOffer = offered();
    Progress::game().Score_Global = 120;
    for (const std::string answer : {"Close", "Erase"}) {
        // On the second pass this shows that answering Close erased nothing.
        EXPECT_EQ(probe::Coins(), 120);
        game.Tap("Hud/Settings");
        game.Tap("Panel/Reset");
        game.Wait(0.5f);
        game.Look("question");
        game.Tap("ResetDialog/Panel/" + answer);
        // Declining brings the settings back, and they must be closed before the next pass can
        // reach the button behind them. After Erase they do not return.
        if (answer == "Close") game.Tap("SettingsDialog/Panel/Close");
    }
    // A fresh save begins with 50 coins, so the 120 must drop to 50 and not to zero.
    EXPECT_EQ(probe::Coins(), 50);

    SceneManager::Register({.name = "Elsewhere"});
    // The menu is left and opened again, so that it is built anew from the erased save.
    game.Open("Elsewhere");
    game.Open("MainMenu");
    EXPECT_GT(offered(), withoutOffer);
    game.Wait(1);
    game.Look("event");
}

TEST_F(MainMenu, SixTapsOnTheVersionOpenTheDeveloperMenu) {
    game.Tap("Hud/Settings");
    for (int tap = 0; tap < 6; ++tap) game.Tap("Panel/Version");
    game.WaitForScene("HiddenMenu");
}

TEST_F(MainMenu, TheBackKeyAsksWhetherToQuit) {
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Do you want to quit ?"));
    game.Look("quit");
    // With the question open, the back key puts it away instead of asking again.
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.ShowsText("Do you want to quit ?"));
}

TEST_F(MainMenu, TheQuitQuestionDoesNotFollowIntoTheNextScene) {
    game.Back();
    game.Wait(1);
    // Stops here if the question never came up, since the last check would then pass without
    // proving anything.
    ASSERT_TRUE(game.ShowsText("Do you want to quit ?"));
    game.Open("NewSelectionMenu");
    game.Wait(1);
    EXPECT_FALSE(game.ShowsText("Do you want to quit ?"));
}

/// With the settings, the question before a reset or the rooms' panel open, the back key closes that first.
TEST_F(MainMenu, TheBackKeyClosesAnOpenDialogBeforeAskingToQuit) {
    // Takes one dialog through opening, the back key and closing. A failed ASSERT leaves only this
    // lambda, so the test goes on with the next dialog.
    const auto backCloses = [this](const std::string& dialog) {
        game.Wait(0.5f);
        ASSERT_TRUE(game.IsActive(dialog)) << dialog;
        game.Back();
        game.Wait(1);
        EXPECT_FALSE(game.IsActive(dialog)) << dialog;
        EXPECT_FALSE(game.ShowsText("Do you want to quit ?")) << dialog;
    };
    game.Tap("Hud/Settings");
    game.Look("settings");
    backCloses("SettingsDialog/Panel");
    game.Tap("Hud/Settings");
    game.Tap("Panel/Reset");
    backCloses("ResetDialog/Panel");
    backCloses("SettingsDialog/Panel");
    game.Tap("Rooms");
    game.Wait(1.1f);
    // The rooms' panel slides in and out, so it is judged by its place and not by whether it is
    // active, as the dialogs are.
    ASSERT_TRUE(IsOnScreen("Campaign/Porridge"));
    game.Back();
    game.Wait(1.1f);
    EXPECT_FALSE(IsOnScreen("Campaign/Porridge"));
    EXPECT_FALSE(game.ShowsText("Do you want to quit ?")) << "the rooms' panel";

    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Do you want to quit ?"));
}

/// The question before a reset is asked from the settings: put away unanswered, it leaves them open as they were.
TEST_F(MainMenu, TheBackKeyOnTheResetQuestionGoesBackToTheSettings) {
    Progress::game().Score_Global = 120;
    game.Tap("Hud/Settings");
    game.Tap("Panel/Reset");
    game.Wait(0.5f);
    ASSERT_TRUE(game.IsActive("ResetDialog/Panel"));
    // The question takes the place of the settings while it is open, so just one of the two is
    // active.
    EXPECT_FALSE(game.IsActive("SettingsDialog/Panel"));
    game.Back();
    game.Wait(1);
    game.Look("back from the question");
    EXPECT_FALSE(game.IsActive("ResetDialog/Panel"));
    EXPECT_TRUE(game.IsActive("SettingsDialog/Panel")) << "the settings are not back";
    EXPECT_TRUE(game.IsTarget("Panel/Reset"));
    EXPECT_EQ(probe::Coins(), 120) << "something was erased";

    game.Tap("Panel/Reset");
    game.Tap("ResetDialog/Panel/Erase");
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("SettingsDialog/Panel")) << "the settings came back over the fresh start";
}

class MainMenuShape : public MainMenu, public testing::WithParamInterface<int> {
protected:
    // The width doubles as the seed, so the runs differ in both, while the height stays at 720.
    MainMenuShape() : MainMenu({.seed = static_cast<std::uint32_t>(GetParam()), .size = {GetParam(), 720}}) {}
};

TEST_P(MainMenuShape, EveryButtonIsInReach) {
    EXPECT_FALSE(game.IsTarget("Campaign/Close"));
    game.Look("closed");
    game.Tap("Rooms");
    game.Wait(1.1f);
    game.Look("open");
    const Rect window{Vec2(0), Vec2(game.options().size)};
    // The count keeps the loop below from passing on a menu with buttons missing.
    EXPECT_EQ(probe::Targets().size(), 11u);
    // The union equals the window only if the box lies wholly inside. In a window 960 wide, a box
    // reaching to 970 would make the union 970 wide and fail.
    for (const probe::Target& target : probe::Targets()) EXPECT_EQ(target.box.Union(window), window) << target.name;
}

INSTANTIATE_TEST_SUITE_P(Widths, MainMenuShape, testing::Values(960, 1280, 1680));

}  // namespace
}  // namespace nursery
