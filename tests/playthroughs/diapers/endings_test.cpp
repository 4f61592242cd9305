/*
 * Follows what comes after the change: the pay, the next room, or staying at the table. The ways
 * in differ, by the house, the bath, the campaign or free play, because the ending depends on how
 * the room was entered. State such as `preScene`, the baby's need and `isChooseMenuMode` lives
 * outside the room, so a test must set it at the right moment relative to opening a scene.
 */
#include "engine/scene/scene_manager.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/bathroom_player.h"
#include "tests/harness/players/house_player.h"
#include "tests/playthroughs/diapers/diaper_table.h"

namespace nursery {
namespace {

TEST(DiaperEndings, ABabyCarriedFromTheHouseComesBackWithCoins) {
    DiaperTable game({.framesPerSecond = 30});
    game.Open(house_player::kHouse);
    house_player::Arrive(game);
    // Counted before the baby is sent off, so the wait at the end sees just what this visit
    // earned.
    const int coins = probe::Coins();
    BabyNeedController::SetNeed(Babyes::Tiba, Task::Diapers);
    house_player::SendToRoom(game, "Tiba", "ChangingCorner");
    game.WaitForScene("Diapers");
    PlayDiapers(game);
    house_player::Arrive(game);
    game.WaitUntil([coins] { return probe::Coins() == coins + 10; }, "the pay");
}

TEST(DiaperEndings, TheBathsTowelLeadsToTheDryingAndTheBathIsPaid) {
    DiaperTable game({.framesPerSecond = 30});
    game.Enter("Panda", static_cast<int>(Task::BathRoom));
    // The count is taken before the bath, so bath and drying together must bring 10: with 50 coins
    // at the start, 60 at the end and not 70.
    const int coins = probe::Coins();
    PlayBathroom(game);
    game.WaitForScene("Diapers");
    game.WaitForTarget("Tray/Towel");
    PlayDiapers(game);
    house_player::Arrive(game);
    game.WaitUntil([coins] { return probe::Coins() == coins + 10; }, "the pay");
}

// Leaving in the middle of the drying must not carry the towel's state into another room. The 8 s
// in the kitchen give anything left over time to show itself.
TEST(DiaperEndings, GoingHomeFromTheTableAfterABathLeavesTheNextRoomWhole) {
    DiaperTable game({.framesPerSecond = 30});
    game.Enter("Panda", static_cast<int>(Task::BathRoom));
    PlayBathroom(game);
    game.WaitForTarget("Tray/Towel");
    game.Tap("Hud/Home");
    game.WaitForScene(house_player::kHouse);

    game.Enter("Panda", static_cast<int>(Task::KitchenBottle));
    game.Wait(8);
    EXPECT_EQ(probe::SceneName(), "Kitchen") << "the kitchen must not begin at the towel's place";
}

TEST(DiaperEndings, ABathDoesNotServeTheNeedForAChange) {
    DiaperTable game;
    game.EnterFromBath();
    // Set after entering, because `EnterFromBath` sets a need of its own. The finish is still
    // celebrated, but the need for a change stays open.
    BabyNeedController::SetNeed(Babyes::Tiba, Task::Diapers);
    FinishDiaper(game);
    game.WaitForSound("tadam6");
    EXPECT_FALSE(BabyNeedController::GetNeedSatisfied(Babyes::Tiba));
}

TEST(DiaperEndings, AfterAPlaceThatIsNoRoomTheBabyIsChangedAsIfItCameStraightIn) {
    DiaperTable game;
    SceneManager::Register({.name = "HiddenMenu"});  // The developer's menu, which has no room id.
    game.Open("HiddenMenu");
    // Written after the menu has opened and before the table does, so the room meets a stale bath
    // and has to clear it to `None`.
    Progress::game().preScene = Scenes::BathsRoom;
    game.Open("Diapers");
    EXPECT_EQ(Progress::game().preScene, Scenes::None);
    game.WaitForSound("tg-106");
    game.WaitForTarget("BtnRight");
    EXPECT_FALSE(game.IsActive("Tray/Towel"));
}

/// The scripted campaign pays nothing, and stays until the child takes the way that it points.
void ExpectWayOnward(DiaperTable& game, const char* voice, const char* button, const std::string& room) {
    FinishDiaper(game);
    game.WaitForSound(voice);
    // The cloud's name is built from the room, "GameKitchen" for "Kitchen", so one argument checks
    // both the cloud and the scene that the button opens.
    EXPECT_EQ(Cloud::instance->nameObj, "Game" + room);
    game.WaitForHint();
    game.Wait(0.5f);
    game.Look("onward");
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 0);
    game.Tap(button);
    game.WaitForScene(room);
}

TEST(DiaperEndings, InTheCampaignAChangeLeadsToTheKitchen) {
    DiaperTable game;
    // The mode is switched before entering, so that the whole visit runs as part of the campaign.
    Progress::game().isChooseMenuMode = false;
    game.EnterForChange();
    ExpectWayOnward(game, "tg-113", "HomeRooms/5", "Kitchen");
}

TEST(DiaperEndings, InTheCampaignABathLeadsToBed) {
    DiaperTable game({.size = {1024, 768}});
    Progress::game().isChooseMenuMode = false;
    game.EnterFromBath();
    ExpectWayOnward(game, "tg-94", "HomeRooms/1", "Bedroom");
}

// The tabs are ready within 0.2 s and no voice asks for them. After the finish the scene must
// still be the same 6 s later, though the cloud already names the kitchen.
TEST(DiaperEndings, FreePlayIsSilentAndStays) {
    DiaperTable game;
    EnterFreePlay(game, "Tiba", Scenes::Diapers);
    game.Wait(0.2f);
    EXPECT_EQ(game.CurrentStep(), game.kOpenFirstTab);
    EXPECT_FALSE(game.IsPlaying("tg-107"));
    FinishDiaper(game);
    game.Wait(6);
    game.Look("free play");
    EXPECT_EQ(probe::SceneName(), "Diapers");
    EXPECT_EQ(Cloud::instance->nameObj, "GameKitchen");
    EXPECT_EQ(game.Find("Baby/Tiba").Get<Skeleton>().CurrentClip(), "2_Like");
}

}  // namespace
}  // namespace nursery
