#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

// Leaving for the house with a toy out, at every step, and coming back, the child finds the step that was left.
TEST(OlderGameRoomLeftMidway, TakesUpEachStepAgainWithItsToy) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterCampaign(room, "Unicorn", kPlayStep);
    for (const std::string toy : {"Rattle", "Sharmanka", "Clothes", "Tower", "Box", "Piramid", "Puzzle"}) {
        room.PlayUntil([&] { return CloudWish() == toy; }, toy);
        room.PlayUntil([&] { return OlderPlayroom::IsOut(toy); }, toy + " out");
        room.Wait(1);
        room.Look("left with " + toy);
        room.Tap("Hud/Home");
        room.WaitForScene("NewSelectionMenu");
        room.Open("GameRoom");
        room.WaitUntil([] { return !CloudWish().empty(); }, "the cloud again");
        EXPECT_EQ(CloudWish(), toy);
        EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted()) << toy;
    }
    room.PlayUntil([] { return CloudWish() == "GameKitchen"; }, "the end of the script");
}

}  // namespace
}  // namespace nursery::gameroom::older
