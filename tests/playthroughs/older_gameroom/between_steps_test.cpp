#include "game/state/record/progress.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

/// A toy of the script, and the step that the cloud names after it.
struct Gap {
    std::string toy;
    std::string after;
};

class OlderGameRoomGap : public testing::TestWithParam<Gap> {};

// A toy has just ended and the next step is not named yet. The child taps the toy's button again at once, and then
// the other buttons: none of it may open a toy out of turn, nor let the script skip the step that comes next.
TEST_P(OlderGameRoomGap, TapsBeforeTheNextStepSkipNothing) {
    const auto& [toy, after] = GetParam();
    OlderPlayroom room({.framesPerSecond = 30});
    EnterCampaign(room, "Tiba", kPlayStep);
    room.PlayUntil([&] { return CloudWish() == toy; }, toy);
    room.PlayUntil([&] { return OlderPlayroom::IsOut(toy); }, toy + " out");
    room.PlayUntil([&] { return !OlderPlayroom::IsOut(toy); }, "the end of " + toy);
    const std::string button = OlderPlayroom::ButtonFor(toy);
    room.Tap("LeftPanel/" + button);
    for (const std::string other : {"Clothes", "Box", "All", "Rattle", "Sharmanka"}) {
        // The next step's own button would rightly open its toy, once the step is named.
        if (other != OlderPlayroom::ButtonFor(after) && room.IsTarget("LeftPanel/" + other))
            room.Tap("LeftPanel/" + other);
    }
    room.WaitUntil([&] { return CloudWish() == after; }, "the next step");
    room.Wait(1);
    room.Look("after taps between " + toy + " and " + after);
    EXPECT_FALSE(OlderPlayroom::IsOut(toy));
    EXPECT_EQ(CloudWish(), after);
    // And the script still goes on from there, one toy after the other.
    const auto wishes = PlayNotingWishes(
        room, [] { return CloudWish() == "GameKitchen"; }, "the end of the script");
    const std::vector<std::string> script{"Rattle", "Sharmanka", "Clothes", "Tower",
                                          "Box",    "Piramid",   "Puzzle",  "GameKitchen"};
    const std::vector<std::string> rest(std::ranges::find(script, after), script.end());
    EXPECT_EQ(wishes, rest);
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomGap,
                         testing::Values(Gap{"Rattle", "Sharmanka"}, Gap{"Sharmanka", "Clothes"}, Gap{"Box", "Piramid"},
                                         Gap{"Tower", "Box"}),
                         [](const auto& gap) { return gap.param.toy; });

}  // namespace
}  // namespace nursery::gameroom::older
