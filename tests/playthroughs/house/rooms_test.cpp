#include "engine/storage/preferences.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/kitchen_player.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {
namespace {

// The tasks are those that the stretch's zone may start, whichever the game picks. There must be
// at least one, since the test takes the front one to find the scene.
struct Way {
    std::string stretch;
    Babyes baby;
    std::vector<Task> tasks;
    int framesPerSecond;
};

Task StartedTask() {
    return static_cast<Task>(GameManager::instance().CurentCampaignStep);
}

std::vector<Babyes> NeedyBabies() {
    std::vector<Babyes> needy;
    std::ranges::copy_if(kAllBabies, std::back_inserter(needy),
                         [](Babyes baby) { return BabyNeedController::GetNeed(baby) != Task::None; });
    return needy;
}

class WayToRoom : public testing::TestWithParam<Way> {};

TEST_P(WayToRoom, ABabyDraggedIntoTheZoneStartsItsRoom) {
    const Way way = GetParam();
    const std::string baby(EnumName(way.baby));
    HouseVisit game({.framesPerSecond = way.framesPerSecond});
    game.Begin();
    Carry(game, baby, way.stretch + "/Zone");
    EXPECT_TRUE(game.IsAt(baby, way.stretch + "/Zone/Seat"));
    PanTo(game, baby);
    game.Wait(2);
    game.Look(way.stretch);
    game.Tap(way.stretch + "/Zone/Sign/Go");
    EXPECT_EQ(Progress::game().ChoosedBabyes, way.baby);
    EXPECT_EQ(std::ranges::count(way.tasks, StartedTask()), 1);
    // The front task serves even when the other was started, because the tasks listed for one
    // stretch lead to the same scene.
    game.WaitForScene(std::string(EnumName(BabyNeedController::GetTargetScene(way.tasks.front()))));
}

// The frame rates run from 20 to 144, so that the way into a room is not tried at one rate alone.
INSTANTIATE_TEST_SUITE_P(House, WayToRoom,
                         testing::Values(Way{"Kitchen", Babyes::Tiba, {Task::KitchenBottle, Task::KitchenPorrige}, 60},
                                         Way{"Bedroom", Babyes::Kitty, {Task::BedoomNight, Task::BedRoomDay}, 20},
                                         Way{"Bathroom", Babyes::Puppy, {Task::BathRoom}, 144},
                                         Way{"ChangingCorner", Babyes::Panda, {Task::Diapers}, 60},
                                         Way{"Playroom", Babyes::Unicorn, {Task::GameRoom}, 60}),
                         [](const auto& way) { return way.param.stretch; });

TEST(HouseNeeds, ACloudLeadsToItsRoomAndTheReturnPaysOnce) {
    HouseVisit game;
    game.Begin();
    const Babyes baby = NeedyBabies().at(0);
    const std::string name(EnumName(baby));
    const Task need = BabyNeedController::GetNeed(baby);
    game.Look("a need");
    TapCloud(game, name);
    game.WaitForScene(std::string(EnumName(BabyNeedController::GetTargetScene(need))));
    EXPECT_EQ(StartedTask(), need);
    EXPECT_EQ(Progress::game().ChoosedBabyes, baby);

    // What a room's finale leaves behind.
    constexpr int kReward = 30;
    Progress::game().Score_Task = kReward;
    BabyNeedController::SetNeedSatisfied(baby, true);
    // Read before the house opens and pays. The total must then be 30 more, and still only 30 more
    // after a second return.
    const int coins = Progress::game().Score_Global;
    game.Open(kHouse);
    EXPECT_EQ(game.Baby(name).Movement().startPoint()->object().name(), "Spot");
    EXPECT_FALSE(game.IsActive(name + "/Cloud"));
    game.WaitForTarget(kRewardTick);
    game.Look("reward");
    EXPECT_FALSE(game.IsTarget(kBedSwitch));
    game.Tap(kRewardTick);
    game.WaitUntil([&] { return game.ShowsText(std::to_string(coins + kReward)); }, "the coins to count up");

    game.Tap("Hud/Home");
    game.WaitForScene("MainMenu");
    game.Open(kHouse);
    EXPECT_FALSE(game.IsActive("RewardPanel/Panel"));
    EXPECT_EQ(Progress::game().Score_Global, coins + kReward);
}

TEST(HouseNeeds, AMealInTheRealKitchenIsPaidAtHome) {
    // A plain Game, since HouseVisit registers a bare scene under the name Kitchen and the meal
    // could not be played there.
    Game game({.framesPerSecond = 20});
    game.Open(kHouse);
    Arrive(game);
    BabyNeedController::SetNeed(Babyes::Panda, Task::KitchenBottle);
    const int coins = probe::Coins();
    SendToRoom(game, "Panda", "Kitchen");
    game.WaitForScene("Kitchen");
    PlayKitchen(game);
    Arrive(game);
    game.Wait(5);
    // Without this, a meal that earned nothing would pass the next check, as coins + 0 equals
    // coins.
    EXPECT_GT(probe::Coins(), coins);
    EXPECT_EQ(probe::Coins(), coins + Progress::game().Score_Task);
    EXPECT_EQ(BabyNeedController::GetNeed(Babyes::Panda), Task::None);
}

TEST(HouseNeeds, TheBackKeyTakesTheRewardBeforeItLeaves) {
    HouseVisit game;
    BabyNeedController::SetNeed(Babyes::Panda, Task::Diapers);
    BabyNeedController::SetNeedSatisfied(Babyes::Panda, true);
    Progress::game().Score_Task = 10;
    const int coins = probe::Coins();
    game.Open(kHouse);
    game.Back();
    game.Wait(0.2f);
    // The first press only takes the reward; the second one leaves. The third visit then shows
    // that the 10 coins were paid, and just once.
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    game.Back();
    game.WaitForScene("MainMenu");
    game.Open(kHouse);
    game.Wait(3);
    EXPECT_EQ(probe::Coins(), coins + 10);
}

TEST(HouseNeeds, SurplusAndGarbledNeedsLeaveOneToThreeClouds) {
    HouseVisit game;
    for (const Babyes baby : kAllBabies) BabyNeedController::SetNeed(baby, Task::Diapers);
    // These records are written after the loop above, which would otherwise replace them with
    // sound ones. One is cut off in the middle, the other holds a task number out of range.
    Preferences::SetString("Tiba", "{\"Task\":");
    Preferences::SetString("Kitty", R"({"NeedSatisfied":true,"Task":99,"Baby":1})");
    game.Begin();
    const auto needy = NeedyBabies();
    EXPECT_TRUE(!needy.empty() && needy.size() <= 3);
    for (const Babyes baby : kAllBabies) {
        EXPECT_EQ(game.IsActive(std::string(EnumName(baby)) + "/Cloud"), std::ranges::count(needy, baby) == 1);
    }
    // Neither garbled record may count as a need, so the first needy baby comes after both Tiba
    // and Kitty.
    EXPECT_GT(needy.at(0), Babyes::Kitty);
}

TEST(HouseZones, ABabyTakenOutIsNotSentAndTheNextWaitsItsFullTime) {
    HouseVisit game;
    game.BeginQuietly();
    Carry(game, "Tiba", "Bedroom/Zone");
    game.Wait(4);
    PickUp(game, "Tiba");
    EXPECT_FALSE(game.IsPlaying("zoneBed"));
    game.Release();
    PickUp(game, "Tiba");
    DropOn(game, "Bedroom/Points/A");
    game.TapAt(game.PlaceOf("Bedroom/Zone/Sign/Go"));  // Still shrinking.
    Carry(game, "Kitty", "Bedroom/Zone");
    // Tiba sat for 4 seconds before being taken out. Had that time been kept, Kitty would be sent
    // about 2 seconds after sitting down; instead nothing loads at 5.5 seconds and the room does
    // by 6.1. A tap taken by the shrinking button would also show here as a load.
    game.Wait(5.5f);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    game.Wait(0.6f);
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    EXPECT_EQ(Progress::game().ChoosedBabyes, Babyes::Kitty);
}

TEST(HouseZones, AFullZoneRefusesAndASecondButtonCannotChangeTheRoom) {
    HouseVisit game;
    game.BeginQuietly();
    Carry(game, "Tiba", "ChangingCorner/Zone");
    Carry(game, "Kitty", "ChangingCorner/Zone");
    // Still down at floor height, so the seat that Tiba holds was refused to Kitty.
    EXPECT_LT(game.WorldOf("Kitty").y, -3);
    Carry(game, "Kitty", "Bedroom/Zone");
    game.WaitUntil(SceneLoader::IsLoadingLevel, "the first ring to fill");
    game.Find("Bedroom/Zone/Sign/Go").Get<IPointerClickHandler>().OnPointerClick({});  // As its own ring would.
    // The room and the baby stay those of the ring that filled first, though the second click came
    // while the scene was loading.
    game.WaitForScene("Diapers");
    EXPECT_EQ(Progress::game().ChoosedBabyes, Babyes::Tiba);
    EXPECT_EQ(StartedTask(), Task::Diapers);
}

}  // namespace
}  // namespace nursery::hub
