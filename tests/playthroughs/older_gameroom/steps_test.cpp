/*
 * Checks single moments of the campaign's script: the opening reminder, wrong choices, a return to
 * an unfinished step and the wardrobe. Most tests let PlayUntilWish play the room up to the step
 * in question and then tap by hand, reading the result from the baby's clip, the sounds, the cloud
 * and the saved progress. The short waits after a tap give the room a few frames to react, so the
 * checks must come before the reaction has passed.
 */
#include "game/rooms/gameroom/older/mollo_controller_gameroom.h"
#include "game/state/record/progress.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

std::string_view Clip() {
    return OlderPlayroom::View().SelectedBaby().NameCurrentAnim();
}

bool IsSayingNotThatOne(const Game& room) {
    return room.IsPlaying("tg-118") || room.IsPlaying("tg-119");
}

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

/// Enters the campaign's game room and plays it until the cloud asks for `wish`.
void PlayUntilWish(OlderPlayroom& room, const std::string& wish, const std::string& baby = "Tiba") {
    EnterCampaign(room, baby, kPlayStep);
    room.PlayUntil([&] { return CloudWish() == wish; }, wish);
    // The cloud can name the wish before its button takes touches, and a tap made too early would
    // be lost.
    room.WaitForTarget("LeftPanel/" + OlderPlayroom::ButtonFor(wish));
}

TEST(OlderGameRoomSteps, TheRattleComesFirstWithAReminderForAChildWhoWaits) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterCampaign(room, "Tiba", kPlayStep);
    room.WaitForSound("tg-11");
    room.WaitUntil([] { return CloudWish() == "Rattle"; }, "the rattle in the cloud");
    // Nothing is tapped after the cloud names the rattle, so this sound must come from waiting
    // alone.
    room.WaitForSound("tg-12");
}

TEST(OlderGameRoomSteps, AWrongButtonMakesTheBabySulkOnceWithAVoiceAndLeavesThePanelOpen) {
    OlderPlayroom room({.framesPerSecond = 30});
    PlayUntilWish(room, "Rattle");
    room.Tap("LeftPanel/Box");
    // At 30 frames a second this is about three frames, enough for the sulk to start.
    room.Wait(0.1f);
    EXPECT_EQ(Clip(), "4_FailPlay");
    EXPECT_TRUE(IsSayingNotThatOne(room));
    EXPECT_TRUE(AreAllButtonsFree());
    room.Look("sulks");
    // A second wrong button while the baby sulks changes nothing.
    room.Tap("LeftPanel/Sharmanka");
    room.Wait(0.1f);
    EXPECT_EQ(Clip(), "4_FailPlay");
    EXPECT_EQ(CloudWish(), "Rattle");
}

// Tower, Piramid and Puzzle share the button "All", so pressing it is right at this step and the
// list opens. The choice is refused only inside the list, with the sulk but without either voice.
TEST(OlderGameRoomSteps, TheSixthStepNamesThePyramidAndRefusesTheTowerWithoutAWord) {
    OlderPlayroom room({.framesPerSecond = 30});
    PlayUntilWish(room, "Piramid");
    room.Tap("LeftPanel/All");
    room.Wait(0.1f);
    EXPECT_TRUE(room.IsPlaying("tg-60"));
    room.WaitUntil([] { return OlderPlayroom::IsListOpen("3"); }, "the list of games");
    room.Look("the list of games");
    room.Tap("3/Tower");
    room.Wait(0.1f);
    EXPECT_EQ(Clip(), "4_FailPlay");
    EXPECT_FALSE(IsSayingNotThatOne(room));
    EXPECT_FALSE(OlderPlayroom::IsOut("Tower"));
}

TEST(OlderGameRoomSteps, AVisitLeftHalfwayTakesUpTheStepThatWasInterrupted) {
    OlderPlayroom room({.framesPerSecond = 30});
    PlayUntilWish(room, "Clothes");
    // Opens the room anew while the clothes are still asked for, so the step must come from kept
    // progress.
    room.Open("GameRoom");
    room.WaitUntil([] { return !CloudWish().empty(); }, "the cloud");
    EXPECT_EQ(CloudWish(), "Clothes");
}

TEST(OlderGameRoomSteps, TheWardrobeDressesTheDoubleAndTheBabyAndKeepsTheOwnTail) {
    OlderPlayroom room({.framesPerSecond = 30});
    PlayUntilWish(room, "Clothes", "Puppy");
    room.Tap("LeftPanel/Clothes");
    room.WaitUntil([&] { return room.IsActive("Wardrobe"); }, "the wardrobe");
    EXPECT_TRUE(room.IsPlaying("tg-100"));
    room.Tap("Tabs/Row/2");
    room.Tap("Window/2/7");
    room.Wait(0.3f);
    EXPECT_TRUE(room.IsPlaying("knight"));
    Skeleton& baby = *MolloControllerGameRoom::instanse->animMollo;
    Skeleton& wardrobeDouble = room.Find("Doubles/Puppy").Get<Skeleton>();
    // The double carries the costume's horse, but the baby must get only the clothes.
    EXPECT_EQ(wardrobeDouble.Attachment("WeaponL"), "Clothes.horse4");
    EXPECT_EQ(baby.Attachment("WeaponL"), "");
    EXPECT_EQ(baby.Attachment("HClothes"), "Clothes.HClothes.HClothes4");
    room.Look("a knight");
    // Another costume's sound takes the place of the first.
    room.Tap("Window/2/8");
    room.Wait(0.3f);
    EXPECT_FALSE(room.IsPlaying("knight"));
    EXPECT_TRUE(room.IsPlaying("sombrero"));
    room.Tap("Stage/Reset");
    // Reset clears the costume's headwear but must leave the puppy its own tail rather than an
    // empty slot.
    EXPECT_EQ(Progress::mollo().Tail, "Tail2");
    EXPECT_EQ(Progress::mollo().HClothes, "");
    room.Tap("Tabs/Row/6");
    room.Tap("Window/6/5");
    EXPECT_EQ(Progress::mollo().BClothes, "Clothes/BClothes/BClothes_5");
    room.Wait(0.6f);
    room.Look("a diaper");
    room.Tap("Wardrobe/Stage/Confirm");
    room.WaitUntil([] { return CloudWish() == "Tower"; }, "the next step");
    EXPECT_TRUE(room.IsActive("Baby/Puppy"));
    EXPECT_EQ(baby.Attachment("BClothes"), "Clothes.BClothes.BClothes_5");
}

}  // namespace
}  // namespace nursery::gameroom::older
