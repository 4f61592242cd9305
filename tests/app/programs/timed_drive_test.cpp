#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "game/rooms/gameroom/older/gameroom_view.h"
#include "tests/harness/older_rooms.h"

namespace nursery {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Timed, a scene's pictures are decoded on other threads, which take real time. Frames that are not drawn cost next
// to nothing, so a wait that ran them as fast as it could would let a load's patience go by in a blink.
TEST(TimedDrive, ASceneLoadEndsInNoMoreGameTimeThanItTakesInRealTime) {
    Game game({.isTimed = true});
    const auto start = Clock::now();
    const double gameStart = Time::UnscaledNow();
    game.Open("NewSelectionMenu");
    EXPECT_GE(SecondsSince(start), Time::UnscaledNow() - gameStart);
}

// The older wardrobe opens once its pictures are on the GPU. They are sent there in the updates, by the keeper of the
// room's textures, which needs a GL context whether or not the frame is drawn.
TEST(TimedDrive, OpensAPanelThatWaitsForItsPicturesToBeSent) {
    Game game(Older({.isTimed = true}));
    EnterFreePlay(game, "Puppy", Scenes::GameRoom);
    game.Tap("LeftPanel/Clothes");
    game.WaitUntil(
        [] { return gameroom::older::GameRoomView::instance->ClothesConstructo->object().IsActiveInHierarchy(); },
        "the wardrobe");
}

}  // namespace
}  // namespace nursery
