#include <gmock/gmock.h>

#include "engine/render/textures_near_view.h"
#include "game/rooms/gameroom/clothes/wardrobe.h"
#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/gameroom/playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom {
namespace {

/// The row of the rattles, the music box and the wardrobe.
constexpr int kClothesThird = 5;

/// Comes into the row of the game room that ends with the wardrobe, as drawn in the window, and lets it settle.
void EnterTheWardrobesRow(Playroom& game) {
    game.Bench(WardrobePictures::kSettleSeconds);
    Playroom::Row() = kClothesThird;
    probe::Enter("Kitty", kPlayStep);
    game.Bench(WardrobePictures::kSettleSeconds);
}

/// Plays the music box, after which comes the wardrobe's turn.
void PlayTheMusicBox(Playroom& game) {
    auto& musicBox = game.Find("MusicBox").Get<BaseMiniGame>();
    bool isMusicBoxOver = false;
    musicBox.OnMinigameFinished += Unowned([&isMusicBoxOver](BaseMiniGame&, bool) { isMusicBoxOver = true; });
    game.player.PlayUntil([&] { return isMusicBoxOver; }, "the music box's end");
}

/// 4:3 and 16:9.
class GameRoomWardrobePictures : public testing::TestWithParam<IVec2> {};

// Drawn as the window draws it, the room loads without the wardrobe's sheets. They come as the wardrobe's turn begins,
// before the cloud shows the costume that the baby dreams of, and the wardrobe opens on all of them, so that no frame
// draws one late. Once it has closed they go, all but the sheet of what the baby wears in the room.
TEST_P(GameRoomWardrobePictures, ComeAsItsTurnBeginsAndGoOnceItHasClosedButForWhatTheBabyWears) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    EnterTheWardrobesRow(game);
    auto& pictures = WardrobePictures::Watch(game.Find("Camera"), game.Find("Hud/Wardrobe"));
    EXPECT_EQ(pictures.Held(), "") << "held before the wardrobe's turn";

    PlayTheMusicBox(game);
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

// Left for the house as the wardrobe's turn begins, while its sheets are still on their way, as on a machine slower
// than the taps: the wardrobe does not begin its turn under the darkening screen, and its sheets go with the room.
TEST(GameRoomWardrobePictures, LeftBeforeTheyComeItsTurnNeverBeginsAndTheyGo) {
    Playroom game({.framesPerSecond = 20});
    EnterTheWardrobesRow(game);
    // The wardrobe's is the room's only keeper; meanwhile it is held still, so that they cannot come first.
    auto& keeper = game.Find("Camera").Get<TexturesNearView>();
    keeper.SetEnabled(false);
    PlayTheMusicBox(game);
    for (float waited = 0; !keeper.IsHeld() && waited < Game::kPatience; waited += game.FrameSeconds()) {
        game.Bench(game.FrameSeconds());
    }
    ASSERT_TRUE(keeper.IsHeld()) << "the wardrobe's turn never asked for its sheets";
    TapAsDrawn(game, "Home");
    keeper.SetEnabled(true);
    EXPECT_FALSE(HappensAsTheSceneIsLeft(game, [&game] {
        return game.IsActive("Hud/Wardrobe") || game.IsPlaying("tg-96");
    })) << "the wardrobe's turn began as the room was left";
    game.WaitForScene("NewSelectionMenu");
    game.Bench(1);
    EXPECT_FALSE(IsAnyPrepared(kWardrobeSheets));
}

}  // namespace
}  // namespace nursery::gameroom
