#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

constexpr float kMischiefSeconds = 90;

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

/// Each seed is another child.
class OlderGameRoomMischief : public testing::TestWithParam<std::uint32_t> {};

// Taps anywhere, at any time, in either mode, and then a child who follows the room still gets to its end.
TEST_P(OlderGameRoomMischief, LeavesTheCampaignPlayableToItsEnd) {
    OlderPlayroom room({.seed = GetParam(), .framesPerSecond = 30});
    EnterCampaign(room, "Panda", kPlayStep);
    room.PlayMonkey(kMischiefSeconds);
    room.Look("after the mischief");
    room.PlayUntil([] { return CloudWish() == "GameKitchen"; }, "the end of the script");
}

TEST_P(OlderGameRoomMischief, LeavesFreePlayWithAChoice) {
    OlderPlayroom room({.seed = GetParam(), .framesPerSecond = 30});
    EnterFreePlay(room, "Kitty", Scenes::GameRoom);
    room.PlayMonkey(kMischiefSeconds);
    room.freeGame = "Piramid";
    room.PlayUntil(AreAllButtonsFree, "a free choice");
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomMischief, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace nursery::gameroom::older
