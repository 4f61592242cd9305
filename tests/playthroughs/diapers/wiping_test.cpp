/*
 * Looks closely at the two cloths, the napkin that wipes the smudge and the towel that dries the
 * droplets. Progress is read from the transparency of the sprites, the step and the gauge. Letting
 * go must send the cloth back and stop its sound, yet keep what has been cleaned so far.
 */
#include "tests/playthroughs/diapers/diaper_table.h"

namespace nursery {
namespace {

float AlphaOf(const SceneObject& object) {
    return object.Get<SpriteRenderer>().color.a;
}

TEST(Napkin, TheFifthStrokeFinishesAndLettingGoLosesNothing) {
    DiaperTable game;
    game.EnterForChange();
    const Vec2 box = game.PlaceOf("Napkin");
    const SceneObject& smudge = game.Find("Tiba/dirt_body");
    game.GrabAt(box);
    StrokeSmudge(game);
    EXPECT_EQ(game.PlaceOf("Napkin"), box) << "it is not armed yet";
    game.Release();

    game.PlayTo(game.kWipe);
    game.Grab("Napkin");
    for (int stroke = 0; stroke < 2; ++stroke) StrokeSmudge(game);
    // Sliding onto the tummy counts as the third stroke. The 0.4 of alpha left below fits a fifth
    // per stroke: 1 - 3 x 0.2.
    game.SlideTo(game.PlaceOf("Tummy"));
    game.Wait(0.2f);
    EXPECT_TRUE(game.IsPlaying("CleenFace"));
    game.Release();
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsPlaying("CleenFace"));
    EXPECT_EQ(game.PlaceOf("Napkin"), box);
    EXPECT_NEAR(AlphaOf(smudge), 0.4f, 0.001f);
    game.ExpectHintOn("Napkin");

    game.Grab("Napkin");
    StrokeSmudge(game);
    EXPECT_EQ(game.CurrentStep(), game.kWipe);
    EXPECT_TRUE(game.IsActive("Hud/Progress"));
    StrokeSmudge(game);
    // The finger is still down: the fifth stroke itself ends the step, not the release.
    EXPECT_EQ(game.CurrentStep(), game.kPutOnClean);
    EXPECT_NEAR(game.Gauge(), 0.982f, 0.001f);
    EXPECT_FALSE(game.IsPlaying("CleenFace"));

    game.WaitForSound("SalfetkaInMusor");
    EXPECT_EQ(game.PlaceOf("Napkin"), box);
    EXPECT_FALSE(smudge.IsActiveSelf());
    EXPECT_FALSE(game.IsActive("Hud/Progress"));
}

TEST(Napkin, SmallRubsCountWhetherTheChildAimsWithTheFingerOrWithTheNapkin) {
    DiaperTable game;
    // A tenth of the window's height, so the rubs scale with it: at 720 pixels a unit is 72, and
    // each rub reaches about 50 to either side.
    const float unit = static_cast<float>(game.options().size.y) / 10;
    for (const Vec2& aim : {Vec2(0), Vec2(unit)}) {
        game.EnterForChange();
        game.PlayTo(game.kWipe);
        game.Grab("Napkin");
        for (int rub = 0; rub < 6; ++rub) {
            for (const float side : {-0.7f, 0.7f})
                game.SlideTo(game.PlaceOf("Tummy") + aim + Vec2(side * unit, 0), 0.2f);
        }
        game.Release();
        EXPECT_EQ(game.CurrentStep(), game.kPutOnClean) << aim.x;
    }
}

TEST(Towel, ADropletKeepsWhatIsLeftOfItAndAllOfThemFillTheGauge) {
    DiaperTable game;
    game.EnterFromBath();
    EXPECT_TRUE(game.IsPlaying("tg-92"));
    EXPECT_FALSE(game.IsActive("Table/Bottom"));
    const SceneObject& droplet = game.Find("Droplet14");
    const auto dab = [&] {
        game.Grab("Tray/Towel");
        // The slide takes just 0.02 s, so nearly all the drying comes from the 0.45 s of resting
        // on the droplet.
        game.SlideTo(probe::PlaceOf(droplet), 0.02f);
        game.Wait(0.45f);
        EXPECT_TRUE(game.IsPlaying("CleenFace"));
        game.Look("drying");
        game.Release();
        game.Wait(1);
        EXPECT_FALSE(game.IsPlaying("CleenFace"));
        EXPECT_EQ(game.PlaceOf("Tray/Towel"), game.PlaceOf("Tray"));
    };
    dab();
    EXPECT_TRUE(droplet.IsActiveSelf());
    EXPECT_NEAR(AlphaOf(droplet), 0.25f, 0.1f);
    // One dab leaves about a quarter. A second of the same length can finish the droplet only if
    // the first one's work was kept.
    dab();
    EXPECT_FALSE(droplet.IsActiveSelf());
    // Other droplets are still wet, so the step must not move on yet.
    EXPECT_EQ(game.CurrentStep(), game.kArriving);

    game.PlayTo(game.kPutOnClean);
    EXPECT_FLOAT_EQ(game.Gauge(), 1);
    EXPECT_FALSE(game.IsPlaying("CleenFace"));
    game.ExpectHintOn("BtnDiapers");
    EXPECT_FALSE(game.IsActive("Hud/Progress"));
}

}  // namespace
}  // namespace nursery
