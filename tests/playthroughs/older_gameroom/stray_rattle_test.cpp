#include "tests/playthroughs/older_gameroom/older_playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom::older {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr int kMostShakes = 100;

/// Shakes the rattle until the baby has thrown it, leaving the list as it is; it returns as the rattle's turn ends.
void ShakeUntilThrown(OlderPlayroom& room) {
    const auto isThrowing = [] { return OlderPlayroom::View().SelectedBaby().NameCurrentAnim() == "4_BeanbagThrow"; };
    for (int shake = 0; !isThrowing(); ++shake) {
        if (shake > kMostShakes) room.Stuck("the rattle's throw");
        if (room.IsTarget("Rattles")) room.Tap("Rattles");
        room.Wait(kShakeSeconds);
    }
    room.WaitUntil([] { return !OlderPlayroom::IsOut("Rattle"); }, "the rattle's end");
}

/// Comes in with the baby and opens the rattle list at the rattle's step.
void OpenRattleList(OlderPlayroom& room, const std::string& baby) {
    room.Enter(baby, kPlayStep);
    room.WaitUntil([] { return CloudWish() == "Rattle"; }, "the rattle in the cloud");
    room.Tap("LeftPanel/Rattle");
}

/// Picks a rattle from the list and ticks.
void PickRattle(OlderPlayroom& room, const std::string& baby) {
    OpenRattleList(room, baby);
    room.Tap("1/2");
    room.Tap("RightPanel/Tick");
}

/// 4:3, 16:9 and 21:9.

class OlderGameRoomStrayRattle : public testing::TestWithParam<IVec2> {};

// The child opens the rattle list again while the rattle is being shaken, and leaves it open into the music box's
// step. A rattle picked from it then is out of turn: the cloud must go on naming the music box.
TEST_P(OlderGameRoomStrayRattle, KeepsTheCloudOfTheNextToy) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    PickRattle(room, "Panda");
    room.Tap("RattlePanel/Viewport/Column/RattlePanel1");
    room.Tap("LeftPanel/Rattle");
    room.WaitUntil([] { return OlderPlayroom::IsListOpen("1"); }, "the rattle list again");
    ShakeUntilThrown(room);
    room.WaitUntil([] { return CloudWish() == "Sharmanka"; }, "the music box's step");
    ASSERT_TRUE(OlderPlayroom::IsListOpen("1"));
    room.Look("the rattle list outlasts its step");

    room.Tap("1/3");
    room.Wait(1);
    room.Look("a rattle out of turn");
    EXPECT_EQ(CloudWish(), "Sharmanka");
    room.Tap("RightPanel/Tick");
    room.Wait(1);
    room.Look("the list closed");
    EXPECT_EQ(CloudWish(), "Sharmanka");

    room.Tap("LeftPanel/Sharmanka");
    room.WaitUntil([] { return OlderPlayroom::IsOut("Sharmanka"); }, "the music box");
}

// Before the first shake the rattle game shows its own column of rattles, where the list of the right panel would
// open too: the rattle button then leaves that column alone rather than cover it with a second.
TEST_P(OlderGameRoomStrayRattle, OpensNoListOverTheRattlesOwn) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    PickRattle(room, "Kitty");
    room.WaitForTarget("RattlePanel/Viewport/Column/RattlePanel1");
    room.Tap("LeftPanel/Rattle");
    room.Wait(1);
    room.Look("the rattle button again before the first shake");
    EXPECT_FALSE(RightPanel::instance->IsOpen);
    EXPECT_TRUE(room.IsTarget("RattlePanel/Viewport/Column/RattlePanel1"));
    room.PlayUntil([] { return CloudWish() == "Sharmanka"; }, "the music box's step");
}

// The rattle's column opens only once its voice has ended. The button pressed again meanwhile must not open the list
// either, or the column would slide over it and leave its tab and tick standing beside a list the child cannot see.
TEST_P(OlderGameRoomStrayRattle, OpensNoListWhileTheRattlesOwnIsOnItsWay) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    PickRattle(room, "Giraffe");
    room.Tap("LeftPanel/Rattle");
    ASSERT_FALSE(room.IsTarget("RattlePanel/Viewport/Column/RattlePanel1")) << "the column came before the button";
    room.WaitForTarget("RattlePanel/Viewport/Column/RattlePanel1");
    room.Wait(1);
    room.Look("the rattle button again before the rattle's column");
    EXPECT_FALSE(RightPanel::instance->IsOpen);
    room.PlayUntil([] { return CloudWish() == "Sharmanka"; }, "the music box's step");
}

// The list stays open while the rattle is shaken, and the child picks another rattle from it and ticks just as the
// rattle is thrown, before the music box's step is named: the rattle's turn is over, and must not come back.
TEST(OlderGameRoomStrayRattle, ARattleTickedAsTheRattleEndsBringsNoSecondTurn) {
    OlderPlayroom room({.framesPerSecond = 30});
    PickRattle(room, "Panda");
    room.Tap("RattlePanel/Viewport/Column/RattlePanel1");
    room.Tap("LeftPanel/Rattle");
    room.WaitUntil([] { return OlderPlayroom::IsListOpen("1"); }, "the rattle list again");
    ShakeUntilThrown(room);
    room.Tap("1/3");
    room.Tap("RightPanel/Tick");
    room.WaitUntil([] { return CloudWish() == "Sharmanka"; }, "the music box's step");
    room.Wait(3);
    room.Look("the music box's step after a late rattle");
    EXPECT_FALSE(OlderPlayroom::View().Rattle->_itemSelectionPanel->IsOpen());
    EXPECT_FALSE(OlderPlayroom::View().Rattle->IsShowAsked());
    room.PlayUntil([] { return CloudWish() == "Clothes"; }, "the wardrobe's step");
}

// One finger holds a rattle while another closes the list without a choice, and lets go as it slides out. A button
// that slides from under a still finger is still clicked, but this is no choice: a rattle chosen then would lock the
// left panel until a closing that could never come.
TEST_P(OlderGameRoomStrayRattle, TakesNoRattleFromTheListAsItCloses) {
    constexpr int kHoldingFinger = 1;
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 20});
    OpenRattleList(room, "Puppy");
    room.WaitForTarget("1/2");
    room.Down(room.PlaceOf("1/2"), kHoldingFinger);
    room.Step();
    room.Tap("RightPanel/Tab");
    room.Up(kHoldingFinger);
    room.Wait(1);
    room.Look("a rattle let go of on the closing list");
    EXPECT_FALSE(RightPanel::instance->IsChoseItem);
    EXPECT_TRUE(room.IsTarget("LeftPanel/Rattle"));
    EXPECT_EQ(CloudWish(), "Rattle");
    room.PlayUntil([] { return CloudWish() == "Sharmanka"; }, "the music box's step");
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomStrayRattle, ScreenShapes(), ScreenName);

}  // namespace
}  // namespace nursery::gameroom::older
