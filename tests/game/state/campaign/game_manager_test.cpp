/*
 * Drives the campaign through its singleton and checks the step kept in the progress record and
 * the scene that follows. Starting a step or a room does not switch scenes at once, so the tests
 * wait for the scene by name before going on. The record and the manager are shared state, and the
 * tests set the values they depend on first.
 */
#include "game/state/campaign/game_manager.h"

#include "game/state/record/progress.h"
#include "tests/harness/game.h"

namespace nursery {
namespace {

/// The game with empty rooms, since only the way to them matters here.
class Campaign : public testing::Test {
protected:
    // Beginning in the kitchen means that a later wait for the game room or the bedroom proves a
    // real change of scene.
    Campaign() {
        for (const char* room : {"MainMenu", "Bedroom", "GameRoom", "Kitchen"}) SceneManager::Register({.name = room});
        game.Open("Kitchen");
    }

    Game game;
};

TEST_F(Campaign, AStepLeadsToItsRoomAndIsSaved) {
    GameManager::instance().SetCampaignGame(2);
    GameManager::instance().StartGame(3);
    game.WaitForScene("GameRoom");
    EXPECT_EQ(Progress::game().CurentCampaignStep, 3);
    EXPECT_EQ(Progress::game().CurentCampaignStepOnScene, 0);

    // Only the bedroom has a season; any other room leads back to the current step's.
    game.Open("Kitchen");
    GameManager::instance().StartGame(Scenes::Kitchen, Season::Night);
    game.WaitForScene("GameRoom");
    EXPECT_EQ(Progress::game().CurentCampaignStep, 3);

    // Here the room and season choose the step: the bedroom by day is step 6, so the saved step
    // jumps from 3 to 6.
    GameManager::instance().StartGame(Scenes::Bedroom, Season::Day);
    game.WaitForScene("Bedroom");
    EXPECT_EQ(Progress::game().CurentCampaignStep, 6);
    EXPECT_EQ(GameManager::instance().CampaignItem().season, Season::Day);
}

TEST_F(Campaign, AStepThatDoesNotExistIsTheFirst) {
    // The old manager goes before the bad step is written, so the one fetched next finds -4
    // already in the record.
    GameManager::instance().Delete();
    Progress::game().CurentCampaignStep = -4;
    GameManager& keeper = GameManager::instance();
    EXPECT_EQ(keeper.CampaignItem().step, 0);

    // Counting from step 0, six rises reach step 6, the bedroom, and the seventh wraps round to 0.
    for (int step = 0; step < 6; ++step) keeper.UpCampaignStep();
    EXPECT_EQ(keeper.NextScenesCampaign(), Scenes::Bedroom);
    keeper.UpCampaignStep();
    EXPECT_EQ(Progress::game().CurentCampaignStep, 0);
}

TEST_F(Campaign, OnlyTheFirstStartOfAModeErasesTheGame) {
    // A fresh record holds 50, so 90 here and 70 further down show whether a start has erased the
    // score.
    Progress::game().Score_Global = 90;
    GameManager::instance().StartGame(TypeGame::Random, Scenes::GameRoom);
    EXPECT_EQ(Progress::game().Score_Global, 50);
    EXPECT_EQ(Progress::game().typeGame, TypeGame::Random);
    // The move to the game room is still pending here and must outlive the scene it was asked
    // from.
    SceneManager::LoadNow("Kitchen");  // The scene is gone well within the half second.
    game.WaitForScene("GameRoom");

    Progress::game().Score_Global = 70;
    GameManager::instance().StartGame(TypeGame::Campaign, Scenes::None);
    game.WaitForScene("Bedroom");
    EXPECT_EQ(Progress::game().Score_Global, 70);
}

}  // namespace
}  // namespace nursery
