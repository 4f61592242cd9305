#include "game/state/record/progress.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

/// The rest after a rattle is chosen before the tick starts to swell.
constexpr float kRestSeconds = 10;
constexpr float kSampleSeconds = 0.1f;
constexpr float kSampledSeconds = 1.5f;

float TickScale(const Game& room) {
    return room.Find("RightPanel/Tick").transform().LocalScale().x;
}

/// The largest the tick grows over a second and a half, by samples.
float LargestTickSoon(Game& room) {
    float largest = 0;
    for (float waited = 0; waited < kSampledSeconds; waited += kSampleSeconds) {
        room.Wait(kSampleSeconds);
        largest = std::max(largest, TickScale(room));
    }
    return largest;
}

/// The rattle step, with the finger hints off as a parent may have them: they would hide a pulse left running.
void ChooseARattle(OlderPlayroom& room) {
    room.Enter("Tiba", kPlayStep);
    Progress::tutorial().isTutorialsEnable = false;
    room.WaitUntil([] { return CloudWish() == "Rattle"; }, "the rattle in the cloud");
    room.Tap("LeftPanel/Rattle");
    room.WaitUntil([] { return OlderPlayroom::IsListOpen("1"); }, "the rattle list");
    room.Tap("1/2");
}

// A child who has chosen a rattle and waits is shown the tick, which swells until it is pressed.
TEST(OlderGameRoomTick, SwellsAWhileAfterARattleIsChosenUntilItIsPressed) {
    OlderPlayroom room({.framesPerSecond = 30});
    ChooseARattle(room);
    const float rest = TickScale(room);
    room.Wait(kRestSeconds - 2);
    EXPECT_FLOAT_EQ(LargestTickSoon(room), rest);
    room.Wait(1);
    EXPECT_GT(LargestTickSoon(room), rest * 1.05f);
    room.Look("the tick swells");
    room.Tap("RightPanel/Tick");
    room.Wait(1);
    EXPECT_FLOAT_EQ(LargestTickSoon(room), rest);
}

// Pressed before the rest is over, the tick stays still: later the panel comes back with lists that want a choice.
TEST(OlderGameRoomTick, PressedInTimeStaysStillAfterwards) {
    OlderPlayroom room({.framesPerSecond = 30});
    ChooseARattle(room);
    const float rest = TickScale(room);
    room.Wait(1);
    room.Tap("RightPanel/Tick");
    room.Wait(kRestSeconds);
    EXPECT_FLOAT_EQ(LargestTickSoon(room), rest);
}

}  // namespace
}  // namespace nursery::gameroom::older
