/*
 * Plays the older game room from its first step to its last and checks the order in which the
 * cloud names the toys, across screen shapes and once in Russian. PlayNotingWishes drives the
 * child's moves and returns the wishes for comparison with the script. The campaign runs then
 * follow the top panel, which must move the campaign on by one step, while a visit from the hub
 * must end back in the selection menu.
 */
#include "game/state/record/progress.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom::older {
namespace {

/// 4:3, 16:9 and 21:9.
class OlderGameRoomScreen : public testing::TestWithParam<IVec2> {};

TEST_P(OlderGameRoomScreen, PlaysEveryToyStepByStepAndLeadsOnToTheKitchen) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    EnterCampaign(room, "Puppy", kPlayStep);
    EXPECT_TRUE(room.IsActive("Baby/Puppy"));
    const auto wishes = PlayNotingWishes(
        room, [] { return CloudWish() == "GameKitchen"; }, "the end of the script");
    EXPECT_EQ(wishes, (std::vector<std::string>{"Rattle", "Sharmanka", "Clothes", "Tower", "Box", "Piramid", "Puzzle",
                                                "GameKitchen"}));
    // The hat comes from the child's own Dress, which taps Window/5/_13 after the costume 2/2, so
    // other pieces there change this value.
    EXPECT_EQ(Progress::mollo().HClothes, "Clothes/HClothes/HClothes_13");
    EXPECT_TRUE(Progress::mollo().OnClothes);
    FollowTopPanel(room);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, kPlayStep + 1);
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomScreen, ScreenShapes(), ScreenName);

// Russian lines are longer, and so leave the child more time between a choice and what it opens.
TEST(OlderGameRoom, PlaysEveryToyStepByStepInRussian) {
    OlderPlayroom room({.size = {1920, 1080}, .framesPerSecond = 30, .language = "Russian"});
    EnterCampaign(room, "Puppy", kPlayStep);
    const auto wishes = PlayNotingWishes(
        room, [] { return CloudWish() == "GameKitchen"; }, "the end of the script");
    EXPECT_EQ(wishes, (std::vector<std::string>{"Rattle", "Sharmanka", "Clothes", "Tower", "Box", "Piramid", "Puzzle",
                                                "GameKitchen"}));
    FollowTopPanel(room);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, kPlayStep + 1);
}

TEST(OlderGameRoom, AVisitFromTheHubPaysThePlayAndReturns) {
    OlderPlayroom room({.framesPerSecond = 30});
    room.Enter("Kitty", kPlayStep);
    // IsInGameRoom turns false as soon as loading begins, so the menu still has to be waited for.
    room.PlayUntil([] { return !OlderPlayroom::IsInGameRoom(); }, "the way back");
    room.WaitForScene("NewSelectionMenu");
    EXPECT_EQ(Progress::game().Score_Task, Progress::game().PriceForTG_To_play);
}

}  // namespace
}  // namespace nursery::gameroom::older
