#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

/// Where the seated baby is across the floor that the left panel leaves, from 0 at the panel to 1 at the right edge.
float BabyAcrossTheFloor(OlderPlayroom& room, const std::string& baby) {
    room.WaitForTarget("LeftPanel/Rattle");
    float panelEdge = 0;
    for (const auto& target : probe::Targets()) {
        if (target.name.ends_with("LeftPanel/Rattle")) panelEdge = target.box.max.x;
    }
    const float width = static_cast<float>(room.options().size.x);
    return (room.PlaceOf("Baby/" + baby).x - panelEdge) / (width - panelEdge);
}

/// A window, and how far across the floor the baby sits there, about.
struct Seat {
    IVec2 size;
    float across;
};

class OlderGameRoomWideScreen : public testing::TestWithParam<Seat> {};

// The baby sits left of the middle, so that its toys come out at its right. On a screen wider than 16:9 it moves over
// with them, rather than leave an empty floor at the right while no toy is out; up to 16:9 the layout stays as drawn.
TEST_P(OlderGameRoomWideScreen, TheBabyAndItsToysKeepToTheFloorLeftOfTheMiddle) {
    constexpr float kLeeway = 0.02f;
    OlderPlayroom room({.size = GetParam().size, .framesPerSecond = 30});
    room.Enter("Unicorn", kPlayStep);
    EXPECT_NEAR(BabyAcrossTheFloor(room, "Unicorn"), GetParam().across, kLeeway);
    room.PlayUntil([] { return OlderPlayroom::IsOut("Sharmanka"); }, "the music box");
    room.Wait(1);
    room.Look("the music box beside the baby");
    EXPECT_GT(room.PlaceOf("MusicBox").x, room.PlaceOf("Baby/Unicorn").x);
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderGameRoomWideScreen,
                         testing::Values(Seat{{1280, 720}, 0.33f}, Seat{{2520, 1080}, 0.44f}), [](const auto& seat) {
                             return std::to_string(seat.param.size.x) + "x" + std::to_string(seat.param.size.y);
                         });

}  // namespace
}  // namespace nursery::gameroom::older
