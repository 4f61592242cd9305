#include <gmock/gmock.h>

#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/gameroom/playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom {
namespace {

/// The row of the rattles, the music box and the wardrobe.
constexpr int kClothesThird = 5;

/// 4:3 and 16:9.
class GameRoomWardrobePictures : public testing::TestWithParam<IVec2> {};

// Drawn as the window draws it, the room loads without the wardrobe's sheets. They come as the wardrobe's turn begins,
// before the cloud shows the costume that the baby dreams of, and the wardrobe opens on all of them, so that no frame
// draws one late. Once it has closed they go, all but the sheet of what the baby wears in the room.
TEST_P(GameRoomWardrobePictures, ComeAsItsTurnBeginsAndGoOnceItHasClosedButForWhatTheBabyWears) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    game.Bench(WardrobePictures::kSettleSeconds);
    Playroom::Row() = kClothesThird;
    probe::Enter("Kitty", kPlayStep);
    game.Bench(WardrobePictures::kSettleSeconds);
    auto& pictures = WardrobePictures::Watch(game.Find("Camera"), game.Find("Hud/Wardrobe"));
    EXPECT_EQ(pictures.Held(), "") << "held before the wardrobe's turn";

    auto& musicBox = game.Find("MusicBox").Get<BaseMiniGame>();
    bool isMusicBoxOver = false;
    musicBox.OnMinigameFinished += Unowned([&isMusicBoxOver](BaseMiniGame&, bool) { isMusicBoxOver = true; });
    game.player.PlayUntil([&] { return isMusicBoxOver; }, "the music box's end");
    EXPECT_EQ(pictures.Held(), "") << "held before the wardrobe's turn";
    ASSERT_TRUE(pictures.BenchUntilOpen(game, WardrobePictures::kMostWait));
    game.Bench(1);
    EXPECT_GT(pictures.framesOpen, 1);

    game.Tap("Shelf1_1");
    game.Wait(1);
    game.Look("a dragon in the wardrobe");
    TapAsDrawn(game, "Confirm");
    game.Bench(2);
    game.Look("a dragon in the room");
    EXPECT_EQ(pictures.Held(), "sheets/clothes_costumes") << "what the baby wears stays, and the rest goes";
    EXPECT_THAT(pictures.late, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomWardrobePictures, testing::Values(IVec2{1024, 768}, IVec2{1280, 720}),
                         ScreenName);

}  // namespace
}  // namespace nursery::gameroom
