#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

/// Bouts of mischief, each followed by a move of a child who does what the room asks, so that the monkey meets every
/// toy and step.
constexpr int kBouts = 15;
constexpr float kBoutSeconds = 3;
/// Until the next scene has come out from behind the curtain.
constexpr float kSettleSeconds = 2;

void PlayMonkeyBetweenMoves(OlderPlayroom& room) {
    for (int bout = 0; bout < kBouts && OlderPlayroom::IsInGameRoom(); ++bout) {
        room.PlayMonkey(kBoutSeconds);
        if (OlderPlayroom::IsInGameRoom()) room.Act();
    }
    room.Look("after the mischief");
}

/// The frames in a second: the fastest display the game meets, and slow devices, where each touch lasts longer in the
/// game and lands farther into what a tap has just set moving.
class OlderGameRoomPace : public testing::TestWithParam<int> {};

TEST_P(OlderGameRoomPace, AfterTheMonkeyTheCampaignIsFinishedAndLeadsOnToTheKitchen) {
    OlderPlayroom room({.seed = 6, .framesPerSecond = GetParam()});
    EnterCampaign(room, "Giraffe", kPlayStep);
    PlayMonkeyBetweenMoves(room);
    room.PlayUntil([] { return CloudWish() == "GameKitchen"; }, "the end of the script after the monkey");
    FollowTopPanel(room);
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, kPlayStep + 1);
    room.Wait(kSettleSeconds);
    room.Look("on in the kitchen");
}

TEST_P(OlderGameRoomPace, AfterTheMonkeyAVisitFromTheHubIsFinishedAndLeft) {
    OlderPlayroom room({.seed = 9, .framesPerSecond = GetParam()});
    room.Enter("Unicorn", kPlayStep);
    PlayMonkeyBetweenMoves(room);
    room.PlayUntil([] { return !OlderPlayroom::IsInGameRoom(); }, "the way back after the monkey");
    room.WaitForScene("NewSelectionMenu");
    room.Wait(kSettleSeconds);
    room.Look("back at the hub");
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomPace, testing::Values(144, 30, 20));

}  // namespace
}  // namespace nursery::gameroom::older
