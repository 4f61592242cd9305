/*
 * Works the things in the house that a finger can move, tap or rub: the laundry, the teddy, the
 * ball, the chalk board and the mirror. Each test pans to its prop, acts on it, then waits out its
 * motion before checking positions, sounds or active objects. For the board the drawn texture
 * itself is read, through the static Drawable::drawable, so the house must be open when
 * ChalkedPixels() is called.
 */
#include "game/hub/drawing/drawable.h"
#include "game/hub/places/interaction_zone.h"
#include "game/state/masks/controller_mask.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {

namespace {

/// Along the board's middle row.
int ChalkedPixels() {
    const WritableTexture& picture = *Drawable::drawable->drawable_texture;
    int count = 0;
    // A pixel counts as chalked with any alpha above zero, so soft edges count in full.
    for (int x = 0; x < picture.Width(); ++x) count += picture.GetPixel(x, picture.Height() / 2).a > 0 ? 1 : 0;
    return count;
}

TEST(HouseProps, LaundryIsWashedAndHungOnTheLine) {
    HouseVisit game({.framesPerSecond = 20});
    game.BeginQuietly();
    PanTo(game, "Washer");
    game.Grab("ShirtPlace/Shirt");
    DropOn(game, "Washer");
    EXPECT_TRUE(game.IsAt("ShirtPlace/Shirt", "ShirtPlace")) << "The door is shut";

    game.Tap("Washer");
    for (const char* piece : {"ShirtPlace/Shirt", "SockPlace/Sock"}) {
        game.Grab(piece);
        DropOn(game, "Washer");
    }
    game.Look("loaded");
    game.Tap("Washer");
    game.Wait(10.3f);
    game.Look("washing");
    EXPECT_TRUE(game.IsPlaying("Blender") && game.IsPlaying("bubbles"));
    EXPECT_FALSE(game.IsTarget("Washer") || game.IsTarget("Drum/Sock"));
    game.Wait(10.5f);
    game.Look("done");
    EXPECT_TRUE(game.IsActive("Washer/Cloud") && game.IsActive("Sock/Shines/A"));
    EXPECT_FALSE(game.IsPlaying("Blender") || game.IsActive("Sock/Spots"));

    game.TapAt(game.PlaceOf("Drum"));
    // Both pieces are dropped on the shorts, yet each must find its own place on the line.
    for (const char* piece : {"Drum/Sock", "Drum/Shirt"}) {
        game.Grab(piece);
        DropOn(game, "Laundry/Clean/Shorts");
    }
    game.Look("hung up");
    EXPECT_TRUE(game.IsAt("Clean/Sock/Sock", "Clean/Sock") && game.IsAt("Clean/Shirt/Shirt", "Clean/Shirt"));
    EXPECT_TRUE(game.IsActive("Shorts/Spots"));
    EXPECT_FALSE(game.IsActive("Washer/Cloud"));
}

TEST(HouseProps, TheTeddyHopsIntoItsBoxWhichClosesTheCube) {
    HouseVisit game;
    game.BeginQuietly();
    PanTo(game, "ToyBox");
    game.Grab("Teddy");
    DropOn(game, "ToyBox");
    EXPECT_TRUE(game.IsPlaying("throwOut"));
    game.Wait(0.6f);
    game.Look("in the box");
    EXPECT_TRUE(game.IsAt("Teddy", "ToyBox/Target"));
    const auto& cube = game.Find("Playroom/Cube").Get<InteractionZone>();
    EXPECT_TRUE(cube.isBuisy());

    game.Grab("Teddy");
    DropOn(game, "Playroom/Board");
    EXPECT_FLOAT_EQ(game.WorldOf("Teddy").y, -4);
    EXPECT_FALSE(cube.isBuisy());
    // The teddy was dragged to the board and dropped there, which must not chalk it.
    EXPECT_EQ(ChalkedPixels(), 0);
}

TEST(HouseProps, TheBallJumpsAndStaysInThePlayroom) {
    HouseVisit game({.framesPerSecond = 20});
    game.BeginQuietly();
    for (int kick = 0; kick < 8; ++kick) {
        PanTo(game, "Playroom/Ball");
        const Vec2 rest = game.WorldOf("Playroom/Ball");
        game.Tap("Playroom/Ball");
        game.Wait(0.1f);
        EXPECT_GT(game.WorldOf("Playroom/Ball").y, rest.y + 0.1f);
        // Time for the ball to settle, so that the next round's rest is a true resting height to
        // measure the jump from.
        game.Wait(12);
        EXPECT_GT(game.WorldOf("Playroom/Ball").x, game.WorldOf("Playroom").x);
        EXPECT_LT(game.WorldOf("Playroom/Ball").x, game.WorldOf("RightEnd").x);
    }
}

TEST(HouseProps, AFingerDrawsAndTheSpongeWipesWithoutPanning) {
    HouseVisit game;
    game.BeginQuietly();
    PanTo(game, "Board");
    const Vec2 middle = game.PlaceOf("Board");
    const Vec2 reach(144, 0);  // Two units.
    game.GrabAt(middle - reach);
    game.SlideTo(middle + reach, 0.05f);
    EXPECT_TRUE(game.IsPlaying("PencilDrawing"));
    game.SlideTo(middle + Vec2(0, 90));
    game.Release();
    game.Look("drawn");
    // The stroke runs 144 window pixels either side of the middle, four units in all. That makes
    // about 100 texture pixels a unit, plus the pen's width at the ends. The second slide leaves
    // the counted row and hardly adds to it.
    EXPECT_NEAR(ChalkedPixels(), 407, 6);

    game.Grab("Sponge");
    game.SlideTo(middle + 1.2f * reach);
    game.SlideTo(middle);
    game.Look("wiping");
    EXPECT_TRUE(game.IsPlaying("FetlockDrawing") && !game.IsPlaying("PencilDrawing"));
    // The sponge comes in from beyond the right end and stops at the middle. Half the stroke would
    // leave about 203 pixels; the sponge's own width takes some 20 more.
    EXPECT_NEAR(ChalkedPixels(), 183, 6);
    EXPECT_EQ(game.PlaceOf("Board"), middle);

    game.Open("MainMenu");  // In mid-wipe.
    game.Release();
    game.Open(kHouse);
    // The pen is static and outlives the scene, so a wipe broken off by leaving must not leave the
    // sponge's settings to the next visit.
    EXPECT_EQ(Drawable::Pen_Width, 3);
    EXPECT_EQ(Drawable::Pen_Colour, kWhite);
}

TEST(HouseProps, RubbingClearsTheMirror) {
    HouseVisit game;
    game.BeginQuietly();
    PanTo(game, "Mirror");
    const Vec2 middle = game.PlaceOf("Mirror");
    game.GrabAt(middle);
    // Four rows 40 pixels apart, joined by slanting strokes, rub the mirror without lifting the
    // finger.
    for (const float y : {-60.0f, -20.0f, 20.0f, 60.0f}) {
        game.SlideTo(middle + Vec2(-55, y), 0.2f);
        game.SlideTo(middle + Vec2(55, y), 0.2f);
    }
    game.Wait(1);
    game.Look("mirror");
    EXPECT_TRUE(game.Find("Mirror").Get<DrawAndErase::ControllerMask>().cameraMasks.at(0)->onComplete);
}

}  // namespace

}  // namespace nursery::hub
