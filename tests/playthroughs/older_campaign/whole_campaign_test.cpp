#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/older_kitchen_player.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery {
namespace {

using Wishes = std::vector<std::string>;

bool IsIn(const std::string& scene) {
    return probe::SceneName() == scene && !probe::IsLoading();
}

/// The cloud that sends the child on to the campaign's next room.
bool AsksForNextRoom() {
    return CloudWish() == "Game" + EnumName(GameManager::instance().NextScenesCampaign());
}

int Step() {
    return GameManager::instance().CurentCampaignStep;
}

/// Plays a room's step with its child until the cloud names the next room, and follows the top panel there.
template <class Child>
Wishes PlayStepAndLeadOn(Game& game, Child& child, std::string_view what) {
    Wishes wishes = PlayNotingWishes(game, child, AsksForNextRoom, what);
    FollowTopPanel(game);
    return wishes;
}

/// The changing table, which points the child on with its top panel once the last tab is closed.
void ChangeAndLeadOn(Game& game) {
    FinishDiaper(game);
    game.Wait(1.5f);
    game.Look("the diaper is on");
    FollowTopPanel(game);
}

/// 4:3, 16:9 and 21:9.
class OlderCampaignScreen : public testing::TestWithParam<IVec2> {};

// Every step of the campaign in one run, from waking the baby at night to putting it to sleep by day, by touch
// alone: each room plays its step as its cloud asks, and its top panel leads on to the next.
TEST_P(OlderCampaignScreen, RunsFromTheNightThroughTheDayByTouchAlone) {
    Game game(Older({.size = GetParam(), .framesPerSecond = 30}));
    EnterCampaign(game, "Giraffe", 0);
    bedroom::OlderBedtimeChild bed(game);
    kitchen::OlderKitchenPlayer kitchen(game);
    gameroom::older::OlderPlayroomChild playroom(game);
    bathroom::OlderBathChild bath(game);

    EXPECT_EQ(PlayStepAndLeadOn(game, bed, "the night"),
              (Wishes{"LightSwitch", "Bedcover", "Nipple", "Mobil", "Sharmanka", "GameDiapers"}));
    ASSERT_EQ(Step(), 1);
    ChangeAndLeadOn(game);
    ASSERT_EQ(Step(), 2);
    PlayStepAndLeadOn(game, kitchen, "the bottle");
    ASSERT_EQ(Step(), 3);
    EXPECT_EQ(PlayStepAndLeadOn(game, playroom, "the game room"),
              (Wishes{"Rattle", "Sharmanka", "Clothes", "Tower", "Box", "Piramid", "Puzzle", "GameKitchen"}));
    ASSERT_EQ(Step(), 4);
    PlayStepAndLeadOn(game, kitchen, "the porridge");
    ASSERT_EQ(Step(), 5);
    EXPECT_EQ(PlayNotingWishes(
                  game, bath, [] { return !IsIn("BathsRoom"); }, "the bath"),
              (Wishes{"Duck", "5", "4", "2", "4", "Pistol", "3"}));
    game.WaitForScene("Diapers");
    ChangeAndLeadOn(game);
    ASSERT_EQ(Step(), 6);
    EXPECT_EQ(PlayNotingWishes(
                  game, bed, [] { return !IsIn("Bedroom"); }, "the day"),
              (Wishes{"Nipple", "Bedcover", "Mobil", "Bed", "Sharmanka", "LightSwitch"}));

    // Asleep by day, the baby wakes into the campaign's next night.
    game.WaitForScene("Bedroom");
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(bedroom::BedroomView::instance->season, Season::Night);
    EXPECT_EQ(Progress::game().ChosenBaby(), Babyes::Giraffe);
    game.Wait(2);
    game.Look("the next night");
}

INSTANTIATE_TEST_SUITE_P(OlderCampaign, OlderCampaignScreen, ScreenShapes(), ScreenName);

// The same rooms in Russian, whose texts are longer: from the porridge through the bath and the day, the night that
// follows and its changing table, to the bottle, which leads on to the game room.
TEST(OlderCampaign, PlaysTheKitchenTheBathAndTheBedroomInRussian) {
    Game game(Older({.size = {1920, 1080}, .framesPerSecond = 30, .language = "Russian"}));
    EnterCampaign(game, "Puppy", 4);
    bedroom::OlderBedtimeChild bed(game);
    kitchen::OlderKitchenPlayer kitchen(game);
    bathroom::OlderBathChild bath(game);

    PlayStepAndLeadOn(game, kitchen, "the porridge");
    ASSERT_EQ(Step(), 5);
    PlayNotingWishes(
        game, bath, [] { return !IsIn("BathsRoom"); }, "the bath");
    game.WaitForScene("Diapers");
    ChangeAndLeadOn(game);
    ASSERT_EQ(Step(), 6);
    PlayNotingWishes(
        game, bed, [] { return !IsIn("Bedroom"); }, "the day");
    game.WaitForScene("Bedroom");
    ASSERT_EQ(Step(), 0);
    PlayStepAndLeadOn(game, bed, "the night");
    ChangeAndLeadOn(game);
    ASSERT_EQ(Step(), 2);
    PlayStepAndLeadOn(game, kitchen, "the bottle");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(probe::SceneName(), "GameRoom");
    EXPECT_EQ(Progress::game().ChosenBaby(), Babyes::Puppy);
}

}  // namespace
}  // namespace nursery
