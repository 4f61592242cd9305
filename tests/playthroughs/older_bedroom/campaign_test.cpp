#include "game/rooms/bedroom/bedroom_controller.h"
#include "game/state/needs/task.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"
#include "tests/support/screen_shapes.h"

namespace nursery::bedroom {
namespace {

/// 4:3, 16:9 and 21:9.
class OlderBedroomScreen : public testing::TestWithParam<IVec2> {};

TEST_P(OlderBedroomScreen, WakesTheBabyStepByStepAndLeadsOnToTheChangingTable) {
    OlderBedtime bed({.size = GetParam(), .framesPerSecond = 30});
    EnterCampaign(bed, "Panda", kNightStep);
    EXPECT_TRUE(bed.IsActive("Baby/Panda"));
    EXPECT_FALSE(BedroomController::instance);
    const auto wishes = PlayNotingWishes(
        bed, [] { return CloudWish() == "GameDiapers"; }, "the end of the script");
    EXPECT_EQ(wishes,
              (std::vector<std::string>{"LightSwitch", "Bedcover", "Nipple", "Mobil", "Sharmanka", "GameDiapers"}));
    EXPECT_TRUE(bed.IsActive("Smoke"));
    EXPECT_TRUE(IsCloudClearOfTopPanel(bed));
    FollowTopPanel(bed);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, kNightStep + 1);
}

TEST_P(OlderBedroomScreen, PutsTheBabyToSleepStepByStepAndStartsTheNextNight) {
    OlderBedtime bed({.size = GetParam(), .framesPerSecond = 30});
    EnterCampaign(bed, "Kitty", kDayStep);
    const auto wishes = PlayNotingWishes(
        bed, [] { return !OlderBedtime::IsInBedroom(); }, "the end of the script");
    EXPECT_EQ(wishes, (std::vector<std::string>{"Nipple", "Bedcover", "Mobil", "Bed", "Sharmanka", "LightSwitch"}));
    bed.WaitForScene("Bedroom");
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, 0);
    EXPECT_EQ(OlderBedtime::View().season, Season::Night);
}

/// The night's top panel leads to the changing table, whose own top panel leads on to the kitchen's bottle.
TEST(OlderBedroomCampaign, TheNightLeadsThroughTheChangingTableToTheKitchen) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Giraffe", kNightStep);
    bed.PlayUntil([] { return CloudWish() == "GameDiapers"; }, "the end of the night");
    FollowTopPanel(bed);
    FinishDiaper(bed);
    FollowTopPanel(bed);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, static_cast<int>(Task::KitchenBottle));
    EXPECT_EQ(Progress::game().ChosenBaby(), Babyes::Giraffe);
}

/// The script names the left buttons by voice and cloud alone; the swipe off the blanket has a hand of its own, once
/// the hint's delay has passed without it.
TEST(OlderBedroomCampaign, TheSwipeOffTheBlanketIsShownByAHandAfterTheHintsDelay) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Tiba", kNightStep);
    bed.PlayUntil([] { return CloudWish() == "Bedcover"; }, "the blanket in the cloud");
    // The step asks for the hint as the cloud begins to puff up, which takes a moment.
    const float delay = Progress::tutorial().delayTutorial;
    bed.Wait(delay - 1);
    EXPECT_TRUE(probe::Hints().empty());
    bed.WaitForHint(1.5f);
    bed.Wait(1);  // As it fades in.
    bed.Look("the swipe hand");
    bed.Act();
    bed.Wait(0.5f);
    EXPECT_TRUE(probe::Hints().empty());
}

INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomScreen, ScreenShapes(), ScreenName);

}  // namespace
}  // namespace nursery::bedroom
