#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

/// Starts a toy from the left panel and plays it until the child may choose again.
void PlayToy(OlderPlayroom& room, const std::string& toy) {
    room.freeGame = toy;
    room.Tap("LeftPanel/" + OlderPlayroom::ButtonFor(toy));
    room.PlayUntil([&] { return OlderPlayroom::IsOut(toy); }, toy);
    room.Look("plays with " + toy);
    room.PlayUntil([&] { return AreAllButtonsFree() && !OlderPlayroom::IsOut(toy); }, "a free choice");
}

// Free play has no steps: every toy can be had, in any order, and each of them twice.
TEST(OlderGameRoomFreePlay, LetsTheChildPlayWithEveryToyInAnyOrder) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterFreePlay(room, "Giraffe", Scenes::GameRoom);
    room.WaitUntil(AreAllButtonsFree, "a free choice");
    EXPECT_EQ(CloudWish(), "");
    for (const std::string toy :
         {"Box", "Puzzle", "Sharmanka", "Tower", "Rattle", "Piramid", "Clothes", "Sharmanka", "Box"}) {
        PlayToy(room, toy);
        EXPECT_TRUE(OlderPlayroom::IsInGameRoom());
    }
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
}

/// A toy that runs, and another that the child asks for meanwhile.
struct Interrupted {
    std::string running;
    std::string asked;
};

class OlderGameRoomFreePlayAsking : public testing::TestWithParam<Interrupted> {};

// The rattle, played first, leaves its own way of being cut short behind. Asking for a toy while the next one runs
// must not use it: the toy asked for waits for its turn and never opens over the one that runs.
TEST_P(OlderGameRoomFreePlayAsking, AnotherToyWaitsForTheOneThatRuns) {
    // Plain references: the analyzer takes names bound by a structured binding for unset once a lambda captures them.
    const std::string& running = GetParam().running;
    const std::string& asked = GetParam().asked;
    OlderPlayroom room({.framesPerSecond = 30});
    EnterFreePlay(room, "Tiba", Scenes::GameRoom);
    room.WaitUntil(AreAllButtonsFree, "a free choice");
    PlayToy(room, "Rattle");
    room.Tap("LeftPanel/" + running);
    room.WaitUntil([&] { return OlderPlayroom::IsOut(running); }, running);
    room.Tap("LeftPanel/" + asked);
    room.Wait(0.3f);
    // Nor is the rattle thrown again, which has long gone.
    EXPECT_FALSE(room.IsPlaying("rattleFly"));
    EXPECT_NE(OlderPlayroom::View().SelectedBaby().NameCurrentAnim(), "4_BeanbagThrow");
    room.Wait(0.7f);
    room.Look(asked + " asked for while " + running + " runs");
    EXPECT_TRUE(OlderPlayroom::IsOut(running));
    EXPECT_FALSE(OlderPlayroom::IsOut(asked));
    room.PlayUntil([&] { return !OlderPlayroom::IsOut(running); }, "the end of " + running);
    EXPECT_FALSE(OlderPlayroom::IsOut(running) && OlderPlayroom::IsOut(asked));
    room.PlayUntil([&] { return AreAllButtonsFree() && !OlderPlayroom::IsOut(asked); }, "a free choice");
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomFreePlayAsking,
                         testing::Values(Interrupted{"Box", "Sharmanka"}, Interrupted{"Sharmanka", "Box"}),
                         [](const auto& toys) { return toys.param.running + "Then" + toys.param.asked; });

/// Enters free play with that baby and opens the wardrobe from the left panel.
void OpenWardrobe(OlderPlayroom& room, const std::string& baby) {
    EnterFreePlay(room, baby, Scenes::GameRoom);
    room.WaitUntil(AreAllButtonsFree, "a free choice");
    room.Tap("LeftPanel/Clothes");
    room.WaitUntil([&] { return room.IsActive("Wardrobe"); }, "the wardrobe");
}

TEST(OlderGameRoomFreePlay, OpensTheWardrobeWithoutAWord) {
    OlderPlayroom room({.framesPerSecond = 30});
    OpenWardrobe(room, "Unicorn");
    EXPECT_FALSE(room.IsPlaying("tg-100"));
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
}

TEST(OlderGameRoomFreePlay, LeftWithTheWardrobeOpenGivesTheMusicBack) {
    OlderPlayroom room({.framesPerSecond = 30});
    OpenWardrobe(room, "Panda");
    room.Tap("Hud/Home");
    room.WaitForScene("NewSelectionMenu");
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
}

}  // namespace
}  // namespace nursery::gameroom::older
