/*
 * Drives the kitchen through its left panel and checks that it comes back to rest after finished,
 * cancelled and random play. IsEveryActivityOffered defines that rest state: several tests wait
 * for it before the first tap, and PlayActivity takes it as the end of an activity. The last test
 * goes through the campaign instead and checks that counters kept in statics start from zero on
 * the next visit.
 */
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/players/older_kitchen_player.h"

namespace nursery::kitchen {
namespace {

// The fifth name begins with a Cyrillic letter that looks like a Latin C. Paths and wishes below
// use the same spelling; retyped in Latin, it would be a different string.
constexpr const char* kActivities[]{"Bib", "Bottle", "Porridge", "Blender", "Сookies"};

bool IsEveryActivityOffered(const Game& game) {
    for (const char* activity : kActivities) {
        if (!game.IsTarget(std::string("LeftPanel/") + activity)) return false;
    }
    return !game.IsActive("Constructor") && !RightPanel::instance->IsOpen && !game.IsActive("Plate") &&
           !game.IsActive("kawa_morda");
}

/// Plays an activity by touch until the left panel offers everything again.
void PlayActivity(Game& game, OlderKitchenPlayer& player, const std::string& activity) {
    game.Tap("LeftPanel/" + activity);
    // The end condition also describes the state before the tap, so checking it at once could end
    // the activity before it had begun.
    game.Wait(1.5f);
    game.Look(activity);
    player.PlayUntil([&] { return IsEveryActivityOffered(game); }, "the end of " + activity);
}

TEST(OlderKitchenFreePlay, EveryActivityPlaysToItsEndInAnyOrder) {
    Game game(Older());
    EnterFreePlay(game, "Puppy", Scenes::Kitchen);
    game.WaitUntil([&] { return IsEveryActivityOffered(game); }, "everything on offer");
    OlderKitchenPlayer player(game);
    player.followsCloud = false;
    for (const char* activity : {"Blender", "Сookies", "Bib", "Porridge", "Bottle"})
        PlayActivity(game, player, activity);
    EXPECT_EQ(probe::SceneName(), "Kitchen");
}

TEST(OlderKitchenFreePlay, CancellingTheCookingForgetsTheProduct) {
    Game game(Older());
    EnterFreePlay(game, "Kitty", Scenes::Kitchen);
    game.WaitUntil([&] { return IsEveryActivityOffered(game); }, "everything on offer");
    game.Tap("LeftPanel/Bottle");
    game.Tap("Constructor/Viewport/1/3");
    game.Tap("Constructor/Cancel");
    game.Wait(6);
    EXPECT_FALSE(game.IsActive("Worktop/1/1"));
    EXPECT_TRUE(IsEveryActivityOffered(game));

    // The next opening shows no shaker until a product is chosen again.
    game.Tap("LeftPanel/Bottle");
    game.Wait(3);
    EXPECT_FALSE(game.IsActive("Worktop/1/1"));
    EXPECT_FALSE(game.IsPlaying("unscrew"));
    game.Tap("Constructor/Viewport/1/2");
    game.WaitUntil([&] { return game.IsTarget("Worktop/1/1"); }, "the shaker");
}

/// The tap runs while an activity plays, and leaves it be.
TEST(OlderKitchenFreePlay, ATapOnTheTapTurnsTheWaterOnAndTheNextOff) {
    Game game(Older());
    EnterFreePlay(game, "Giraffe", Scenes::Kitchen);
    game.WaitUntil([&] { return IsEveryActivityOffered(game); }, "everything on offer");
    EXPECT_FALSE(game.IsActive("Tap/Water"));
    game.Tap("Tap");
    game.Wait(0.5f);
    game.Look("the water runs");
    EXPECT_TRUE(game.IsActive("Tap/Water"));
    game.Tap("LeftPanel/Bib");
    game.Wait(1);
    // The water still runs from the first tap, so this one turns it off while the bib is under
    // way.
    game.Tap("Tap");
    EXPECT_FALSE(game.IsActive("Tap/Water"));
    EXPECT_TRUE(RightPanel::instance->IsOpen);
}

TEST(OlderKitchenFreePlay, TheMonkeyLeavesNothingStuck) {
    Game game(Older({.seed = 4}));
    EnterFreePlay(game, "Panda", Scenes::Kitchen);
    // At most ten bouts, cut short once the monkey has left the kitchen; the test then ends with
    // nothing more to check.
    for (int bout = 0; bout < 10 && probe::SceneName() == "Kitchen"; ++bout) game.PlayMonkey(6);
    if (probe::SceneName() != "Kitchen") return;
    OlderKitchenPlayer player(game);
    player.followsCloud = false;
    player.PlayUntil([&] { return IsEveryActivityOffered(game); }, "everything on offer after the monkey");
}

/// Cookies eaten in a visit that was left halfway do not count in the next one.
TEST(OlderKitchenFreePlay, ALeftVisitsCookiesDoNotCountInTheNext) {
    Game game(Older());
    OpenAtTheCookies(game, "Tiba");
    game.Tap("LeftPanel/Сookies");
    EatCookies(game, 2);
    EXPECT_EQ(CookiesMoving::Count, 2);
    // Set by hand so that both counters are non-zero before leaving; otherwise the check for 0
    // after the return could pass without a reset.
    СookiesMove::Count = 1;
    game.Tap("Hud/Home");
    game.WaitForScene("NewSelectionMenu");

    GameManager::instance().SetCampaignGame(3);
    game.Open("Kitchen");
    EXPECT_EQ(CookiesMoving::Count, 0);
    EXPECT_EQ(СookiesMove::Count, 0);
    game.WaitUntil([] { return CloudWish() == "Сookies"; }, "the cookies again");
    game.Tap("LeftPanel/Сookies");
    // Had the earlier two been kept, these would make 2 + 2 = 4, past the three of a step.
    EatCookies(game, 2);
    EXPECT_TRUE(RightPanel::instance->IsOpen) << "two cookies are not yet the three of a step";
}

}  // namespace
}  // namespace nursery::kitchen
