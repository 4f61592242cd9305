#include "game/state/campaign/game_manager.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"
#include "tests/support/screen_shapes.h"

namespace nursery::bathroom {
namespace {

/// Plays on, noting each picture that the cloud shows, until the bathroom has been left.
std::vector<std::string> PlayToTowelNotingWishes(OlderBath& bath) {
    auto wishes = PlayNotingWishes(
        bath, [] { return !OlderBath::IsInBath(); }, "the towel");
    bath.WaitForScene("Diapers");
    return wishes;
}

/// 4:3, 16:9 and 21:9.
class OlderBathScreen : public testing::TestWithParam<IVec2> {};

TEST_P(OlderBathScreen, GoesThroughEveryStepByTheCloudAndLeadsOnThroughTheTopPanel) {
    OlderBath bath({.size = GetParam(), .framesPerSecond = 30});
    EnterCampaign(bath, "Kitty", kBathStep);
    EXPECT_TRUE(bath.IsActive("Baby/Kitty"));
    EXPECT_EQ(PlayToTowelNotingWishes(bath), (std::vector<std::string>{"Duck", "5", "4", "2", "4", "Pistol", "3"}));
    EXPECT_EQ(Progress::game().preScene, Scenes::BathsRoom);

    FinishDiaper(bath);
    FollowTopPanel(bath);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, kBathStep + 1);
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathScreen, ScreenShapes(), ScreenName);

class OlderBathResume : public testing::TestWithParam<std::pair<int, std::string>> {};

// A shower goes back to the wash before it, so that there is foam to rinse. A step that the script does not have, as
// another room may leave, starts it again.
TEST_P(OlderBathResume, TakesUpAStepLeftAtTheShowerAtItsWash) {
    const auto& [left, resumed] = GetParam();
    OlderBath bath({.framesPerSecond = 20});
    EnterCampaign(bath, "Panda", kBathStep);
    GameManager::instance().SetCampaignGame(left);
    bath.Open("BathsRoom");
    bath.WaitUntil([] { return !CloudWish().empty(); }, "the first wish");
    EXPECT_EQ(CloudWish(), resumed);
    bath.PlayToTowel();
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathResume,
                         testing::Values(std::pair{1, "5"}, std::pair{2, "5"}, std::pair{4, "2"}, std::pair{-3, "Duck"},
                                         std::pair{9, "Duck"}));

TEST(OlderBathCampaign, AWrongButtonMakesTheBabySadAndChangesNothing) {
    OlderBath bath({.framesPerSecond = 30});
    EnterCampaign(bath, "Tiba", kBathStep);
    bath.WaitUntil([] { return CloudWish() == "Duck"; }, "the toys");
    bath.Tap("LeftPanel/4");
    bath.WaitUntil([] { return OlderBath::Clip() == "6_Sad"; }, "a sad baby");
    bath.Look("sad");
    EXPECT_TRUE(bath.IsPlaying("tg-118") || bath.IsPlaying("tg-119"));
    EXPECT_FALSE(bath.IsActive("Spout/Water"));
    EXPECT_EQ(OlderBath::View().StepGame, 1);
    bath.PlayToTowel();
}

// The list of games, closed by its tab before a choice, gives the left panel back.
TEST(OlderBathCampaign, AListClosedWithoutAChoiceLetsTheChildAskAgain) {
    OlderBath bath({.framesPerSecond = 30});
    EnterCampaign(bath, "Giraffe", kBathStep);
    bath.WaitUntil([] { return CloudWish() == "Duck"; }, "the toys");
    bath.Tap("LeftPanel/All");
    bath.Wait(1.2f);
    bath.Look("the games");
    bath.Tap("RightPanel/Tab");
    bath.WaitUntil([] { return CloudWish() == "Duck"; }, "the toys again");
    EXPECT_TRUE(bath.IsTarget("LeftPanel/All"));
    bath.PlayToTowel();
}

}  // namespace
}  // namespace nursery::bathroom
