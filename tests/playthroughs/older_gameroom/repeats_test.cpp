#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

/// Leeway for the frames between a tap and the sound that it starts.
constexpr float kSoundLeeway = 0.3f;

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

std::string_view Clip() {
    return OlderPlayroom::View().SelectedBaby().NameCurrentAnim();
}

int WrongChoiceVoices() {
    return static_cast<int>(std::ranges::count_if(
        Audio::PlayingNames(), [](const auto& name) { return name == "tg-118" || name == "tg-119"; }));
}

/// The "not that one" that is playing, or empty.
std::string WrongChoiceVoice(const Game& room) {
    for (const char* voice : {"tg-118", "tg-119"}) {
        if (room.IsPlaying(voice)) return voice;
    }
    return "";
}

/// Waits until `sound` has ended, and answers when it began if it has played once through from `since`: the end
/// of a sound that was started again comes that much later.
void ExpectPlayedOnceFrom(Game& room, const std::string& sound, double since) {
    room.WaitUntil([&] { return !room.IsPlaying(sound); }, "the end of " + sound);
    const float length = AudioController::GetSound(sound)->Length();
    EXPECT_LT(Time::Now() - since, length + kSoundLeeway) << sound << " was started again";
}

/// Enters the campaign's game room and plays it until the cloud asks for `wish`.
void PlayUntilWish(OlderPlayroom& room, const std::string& wish) {
    EnterCampaign(room, "Kitty", kPlayStep);
    room.PlayUntil([&] { return CloudWish() == wish; }, wish);
    room.WaitForTarget("LeftPanel/" + OlderPlayroom::ButtonFor(wish));
}

// A wrong button just as a step begins: the baby's sulk gives way to its wanting, but its "not that one" still
// plays. Another wrong button then makes it sulk again, and the voice goes on as it was.
TEST(OlderGameRoomRepeats, AWrongButtonDuringTheWrongButtonVoiceSulksAgainWithoutANewVoice) {
    OlderPlayroom room({.framesPerSecond = 30});
    PlayUntilWish(room, "Rattle");
    room.PlayUntil([] { return OlderPlayroom::View().CurentBtn.empty(); }, "the end of the rattle");
    room.WaitUntil([] { return OlderPlayroom::View().CurentBtn == "Sharmanka"; }, "the music box's step");
    room.TapAt(room.PlaceOf("LeftPanel/Box"));
    const double since = Time::Now();
    room.WaitUntil([&] { return !WrongChoiceVoice(room).empty(); }, "not that one");
    const std::string voice = WrongChoiceVoice(room);
    room.WaitUntil([] { return Clip() != "4_FailPlay"; }, "the wanting");
    ASSERT_TRUE(room.IsPlaying(voice));
    room.TapAt(room.PlaceOf("LeftPanel/Clothes"));
    room.Wait(0.1f);
    EXPECT_EQ(Clip(), "4_FailPlay");
    EXPECT_EQ(WrongChoiceVoice(room), voice);
    EXPECT_EQ(WrongChoiceVoices(), 1);
    room.Look("sulks again while the voice goes on");
    ExpectPlayedOnceFrom(room, voice, since);
    EXPECT_TRUE(AreAllButtonsFree());
    EXPECT_EQ(CloudWish(), "Sharmanka");
}

// A costume's sound is not started over when the same costume is chosen again while it plays.
TEST(OlderGameRoomRepeats, TheSameCostumeAgainLetsItsSoundPlayOn) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterFreePlay(room, "Giraffe", Scenes::GameRoom);
    room.WaitForTarget("LeftPanel/Clothes");
    room.Tap("LeftPanel/Clothes");
    room.WaitUntil([&] { return room.IsActive("Wardrobe"); }, "the wardrobe");
    room.Tap("Tabs/Row/2");
    room.Tap("Window/2/8");
    const double since = Time::Now();
    room.WaitForSound("sombrero");
    room.Wait(0.5f);
    room.Tap("Window/2/8");
    room.Wait(0.5f);
    EXPECT_TRUE(room.IsPlaying("sombrero"));
    EXPECT_EQ(std::ranges::count(Audio::PlayingNames(), "sombrero"), 1);
    ExpectPlayedOnceFrom(room, "sombrero", since);
}

/// A list opened from the left panel, in one mode or the other.
struct Closing {
    bool isCampaign;
    /// The step whose toy is in the list, in the campaign.
    std::string wish;
    std::string button;
    std::string list;
};

class OlderGameRoomListClosed : public testing::TestWithParam<Closing> {};

// The child opens a list and closes it again with nothing chosen: the left panel is free again, nothing is out, the
// campaign still asks for the same toy, and the child can go on.
TEST_P(OlderGameRoomListClosed, WithoutAChoiceLeavesTheRoomAsItWas) {
    const auto& [isCampaign, wish, button, list] = GetParam();
    OlderPlayroom room({.framesPerSecond = 30});
    if (isCampaign) {
        PlayUntilWish(room, wish);
    } else {
        EnterFreePlay(room, "Unicorn", Scenes::GameRoom);
        room.WaitUntil(AreAllButtonsFree, "a free choice");
    }
    room.Tap("LeftPanel/" + button);
    room.WaitUntil([&] { return OlderPlayroom::IsListOpen(list); }, "the list");
    room.Tap("RightPanel/Tab");
    room.WaitUntil([&] { return !RightPanel::instance->IsOpen; }, "the list closed");
    room.Wait(1);
    room.Look("the list closed without a choice");
    EXPECT_TRUE(AreAllButtonsFree());
    EXPECT_FALSE(LeftPanel::instance->Buttonpressed.IsPressed);
    for (const char* toy : {"Rattle", "Sharmanka", "Clothes", "Box", "Tower", "Piramid", "Puzzle"}) {
        EXPECT_FALSE(OlderPlayroom::IsOut(toy)) << toy;
    }
    EXPECT_EQ(CloudWish(), isCampaign ? wish : "");
    // The same list opens again, and its toy can be had.
    const std::string toy = isCampaign ? wish : (list == "1" ? "Rattle" : "Tower");
    room.freeGame = toy;
    room.Tap("LeftPanel/" + button);
    room.PlayUntil([&] { return OlderPlayroom::IsOut(toy); }, toy);
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomListClosed,
                         testing::Values(Closing{true, "Rattle", "Rattle", "1"}, Closing{true, "Tower", "All", "3"},
                                         Closing{false, "", "Rattle", "1"}, Closing{false, "", "All", "3"}),
                         [](const auto& closing) {
                             return (closing.param.isCampaign ? "Campaign" : "FreePlay") + closing.param.button;
                         });

}  // namespace
}  // namespace nursery::gameroom::older
