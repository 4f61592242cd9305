#include "engine/content/content.h"
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/players/older_kitchen_player.h"

namespace nursery::kitchen {
namespace {

using Played = std::vector<std::string>;

std::string NextRoomWish() {
    return "Game" + EnumName(GameManager::instance().NextScenesCampaign());
}

/// Plays on until the cloud shows the campaign's next room.
void PlayToNextRoom(OlderKitchenPlayer& player) {
    player.PlayUntil([] { return CloudWish() == NextRoomWish(); }, "the next room in the cloud");
}

struct Run {
    int step;
    Played played;
    /// The porridge itself does not fill the baby up.
    float satiety;
};

class OlderKitchenCampaign : public testing::TestWithParam<Run> {};

TEST_P(OlderKitchenCampaign, PlaysItsStepAndLeadsOnThroughTheTopPanel) {
    const auto& [step, played, satiety] = GetParam();
    Game game(Older());
    EnterCampaign(game, "Kitty", step);
    OlderKitchenPlayer player(game);
    PlayToNextRoom(player);
    game.Wait(1.5f);
    game.Look("the next room");
    EXPECT_EQ(player.Played(), played);
    EXPECT_NEAR(KitchenView::instance->IndicatorSatiety->Value(), satiety, 0.01f);
    EXPECT_TRUE(IsCloudClearOfTopPanel(game));
    FollowTopPanel(game);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, step + 1);
}

INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenCampaign,
                         testing::Values(Run{2, {"Bib", "Bottle", "shake", "wipe", "fly", "Сookies"}, 1},
                                         Run{4,
                                             {"Bib", "Porridge", "shake", "spoon", "Blender", "shake", "wipe", "fly",
                                              "Сookies"},
                                             2.0f / 3}));

struct SavedBib {
    std::string name;
    /// In "sheets/bibs".
    int worn;
};

class OlderKitchenResumed : public testing::TestWithParam<SavedBib> {};

TEST_P(OlderKitchenResumed, KeepsTheBibAndTheSatietyAndGoesOnWithTheFly) {
    Game game(Older());
    EnterCampaign(game, "Giraffe", 4);
    game.Wait(1);
    Progress::game().BibName = GetParam().name;
    Progress::game().IndicatorSatiety = 0.5f;
    GameManager::instance().SetCampaignGame(3);
    game.Open("Kitchen");
    game.Wait(1);
    EXPECT_FLOAT_EQ(KitchenView::instance->IndicatorSatiety->Value(), 0.5f);
    const Sprite worn = game.Find("WornBib").Get<SpriteRenderer>().sprite;
    EXPECT_EQ(worn.Name(), Content::GetSprites("sheets/bibs").at(GetParam().worn).Name());
    game.Look("resumed with the bib on");
    OlderKitchenPlayer player(game);
    PlayToNextRoom(player);
    EXPECT_EQ(player.Played(), (Played{"fly", "Сookies"}));
}

/// A damaged save names a bib that is not there.
INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenResumed,
                         testing::Values(SavedBib{"4", 3}, SavedBib{"lost", 0}, SavedBib{"12", 0}));

TEST(OlderKitchenCampaign, AWrongButtonIsRefusedAndTheRightOneStillWorks) {
    Game game(Older());
    EnterCampaign(game, "Puppy", 2);
    game.WaitUntil([] { return CloudWish() == "Bib"; }, "the bib in the cloud");
    game.Tap("LeftPanel/Porridge");
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsPlaying("tg-118") || game.IsPlaying("tg-119"));
    EXPECT_FALSE(game.IsActive("Constructor"));
    OlderKitchenPlayer player(game);
    PlayToNextRoom(player);
}

/// The list closed by the child just after the third cookie: the baby has had its cookies and asks for no more, and
/// the row goes on when the cookie is eaten.
TEST(OlderKitchenCampaign, ClosingTheListOnTheThirdCookieEndsTheCookies) {
    Game game(Older());
    OpenAtTheCookies(game, "Panda");
    game.Tap("LeftPanel/Сookies");
    EatCookies(game, 2);
    game.Tap("Сookies/2");
    game.Wait(1);
    game.Tap("RightPanel/Tab");
    game.Wait(0.5f);
    EXPECT_NE(CloudWish(), "Сookies") << "the baby asks for a fourth cookie";
    EXPECT_FALSE(game.IsTarget("LeftPanel/Сookies")) << "the list can be opened on cookies that are over";
    game.WaitUntil([] { return CloudWish() == NextRoomWish(); }, "the next room in the cloud");
}

/// The heart answers its own tap and feeds the baby as the list's cookies do; its cookies and theirs make the three of
/// a step together. Tapped as the list slides away after the third, it is no fourth cookie.
TEST(OlderKitchenCampaign, TheHeartThatAnswersItsOwnTapFeedsTheBabyWithTheListsCookies) {
    constexpr const char* kHeart = "Сookies/2";
    constexpr float kCookieShare = 1.0f / 6;
    Game game(Older());
    OpenAtTheCookies(game, "Puppy");
    ASSERT_TRUE(game.Find(kHeart).Find<СookiesMove>()) << "the heart answers its own tap";
    const Slider& satiety = *KitchenView::instance->IndicatorSatiety;
    const float before = satiety.Value();
    game.Tap("LeftPanel/Сookies");
    game.Tap(kHeart);
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsActive("FlyingCookies/Cookie")) << "the heart flies to the mouth";
    game.Look("the heart on its way to the mouth");
    game.Wait(0.5f);
    EXPECT_EQ(CloudWish(), "") << "the cookie hides the wish";
    game.Wait(3.5f);
    EXPECT_NEAR(satiety.Value() - before, kCookieShare, 0.01f) << "a third of the bottle's share";
    EXPECT_TRUE(RightPanel::instance->IsOpen);

    EatCookies(game, 1);
    game.Tap(kHeart);
    game.Wait(4.3f);
    ASSERT_FALSE(RightPanel::instance->IsOpen) << "three cookies of either kind end the step";
    game.TapAt(game.PlaceOf(kHeart));
    game.Wait(3);
    EXPECT_NEAR(satiety.Value() - before, 3 * kCookieShare, 0.01f) << "a tap on the list on its way out";
    game.WaitUntil([] { return CloudWish() == NextRoomWish(); }, "the next room in the cloud");
}

class OlderKitchenFlyRow : public testing::TestWithParam<bool> {};

/// The fly's row ends once, whether a drink is made again meanwhile or not, and whether the fly goes first or the
/// drink: so the cookies still come, once, and last.
TEST_P(OlderKitchenFlyRow, ADrinkMadeAgainWhileTheFlyIsOutSkipsNothing) {
    const bool isSwattedFirst = GetParam();
    Game game(Older());
    EnterCampaign(game, "Tiba", 2);
    OlderKitchenPlayer player(game);
    player.swatsFlies = false;
    player.PlayUntil([&] { return game.IsActive("Fly"); }, "the fly");
    game.Tap("LeftPanel/Bottle");
    if (isSwattedFirst) {
        game.WaitUntil([&] { return game.IsTarget("Fly") && game.PlaceOf("Fly").x < game.PlaceOf("Bin").x; },
                       "the fly in the room");
        game.TapAt(game.PlaceOf("Fly"));
    } else {
        player.PlayUntil([&] { return std::ranges::count(player.Played(), "wipe") == 2; }, "the second wipe");
    }
    player.swatsFlies = true;
    PlayToNextRoom(player);
    EXPECT_EQ(std::ranges::count(player.Played(), "Сookies"), 1);
    EXPECT_EQ(player.Played().back(), "Сookies");
}

INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenFlyRow, testing::Bool());

TEST(OlderKitchenCampaign, AFlyLeftToLandIsSeenOffWithTheDummy) {
    Game game(Older());
    EnterCampaign(game, "Unicorn", 2);
    GameManager::instance().SetCampaignGame(2);
    game.Open("Kitchen");
    OlderKitchenPlayer player(game);
    player.swatsFlies = false;
    player.PlayUntil([&] { return game.IsActive("DummyButton"); }, "the dummy");
    game.Look("the fly has landed");
    PlayToNextRoom(player);
    EXPECT_EQ(player.Played(), (Played{"dummy", "Сookies"}));
}

}  // namespace
}  // namespace nursery::kitchen

namespace nursery::kitchen {
namespace {

class OlderKitchenMischief : public testing::TestWithParam<std::uint32_t> {};

/// After any amount of random tapping, a child who then follows the cloud still finishes the run.
TEST_P(OlderKitchenMischief, TheMonkeyLeavesTheCampaignPlayable) {
    constexpr std::array kFrameRates{144, 20, 60};
    Game game(Older({.seed = GetParam(), .framesPerSecond = kFrameRates[GetParam() % kFrameRates.size()]}));
    EnterCampaign(game, "Kitty", GetParam() % 2 == 0 ? 2 : 4);
    OlderKitchenPlayer player(game);
    for (int bout = 0; bout < 6 && probe::SceneName() == "Kitchen"; ++bout) {
        game.PlayMonkey(5);
        // Some of the run in between, so that the monkey meets every step.
        for (int act = 0; act < 12 && probe::SceneName() == "Kitchen"; ++act) player.Act();
    }
    if (probe::SceneName() != "Kitchen") return;
    player.PlayUntil([] { return CloudWish() == NextRoomWish(); }, "the next room after the monkey");
}

INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenMischief, testing::Range(1U, 13U));

}  // namespace
}  // namespace nursery::kitchen
