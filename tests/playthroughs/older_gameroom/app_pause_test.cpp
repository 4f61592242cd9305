#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

constexpr float kAwaySeconds = 3;

bool IsMusicMuted() {
    return AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted();
}

/// The system sends the game away and brings it back.
void SendAwayAndBack(OlderPlayroom& room) {
    room.Pause();
    room.Wait(kAwaySeconds);
    room.Resume();
    room.Wait(0.5f);
}

// The music box and the wardrobe both silence the room's music, in their own ways. The game sent away while either is
// out comes back to it as it was, and the music returns only once the toy is done with it.
TEST(OlderGameRoomAppPause, InTheMusicBoxAndTheWardrobeKeepsTheMusicAwayUntilTheToyIsDone) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterCampaign(room, "Giraffe", kPlayStep);
    room.PlayUntil([] { return OlderPlayroom::IsOut("Sharmanka"); }, "the music box");
    room.Tap("MusicBox");
    SendAwayAndBack(room);
    room.Look("the music box after the game was away");
    EXPECT_TRUE(OlderPlayroom::IsOut("Sharmanka"));
    EXPECT_TRUE(IsMusicMuted());

    room.PlayUntil([] { return OlderPlayroom::IsOut("Clothes"); }, "the wardrobe");
    EXPECT_FALSE(OlderPlayroom::IsOut("Sharmanka"));
    room.Tap("Window/2/3");
    SendAwayAndBack(room);
    room.Look("the wardrobe after the game was away");
    EXPECT_TRUE(IsMusicMuted());
    room.Tap("Wardrobe/Stage/Confirm");
    room.Wait(0.5f);
    EXPECT_FALSE(IsMusicMuted());

    SendAwayAndBack(room);
    EXPECT_FALSE(IsMusicMuted());
    room.PlayUntil([] { return CloudWish() == "GameKitchen"; }, "the end of the script");
}

}  // namespace
}  // namespace nursery::gameroom::older
