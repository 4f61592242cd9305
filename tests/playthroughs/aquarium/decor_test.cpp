/*
 * Plays the decorating scene as a child would: icons are dragged from a shelf to their place in
 * the tank, then the tests check what the place shows, what is saved and which sounds play.
 * ShownAt boils a place down to a small value, and kGroups ties each shelf to its place. The saved
 * choice is the item's number less one, and a test that needs one writes it before it enters the
 * scene. Later tests leave or skip at awkward moments, play at random, or repeat the drags in
 * windows of several shapes.
 */
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "game/aquarium/kit/item.h"
#include "tests/harness/players/aquarium_player.h"
#include "tests/harness/players/house_player.h"

namespace nursery::aquarium {
namespace {

using namespace aquarium_player;

/// Mischief for as long as the skip button stays away, since it leads out of the tank.
constexpr float kBeforeSkip = 25;

// The category is the target that opens the shelf. The name is the stem of the item names (Jug
// gives Jug1 to Jug5), the last part of the place's path and the end of the preference key, so
// changing it moves all three.
struct Group {
    std::string category;
    std::string name;
};

// Tests index this list directly: 0 is the grotto, 1 the jug, 2 the starfish. A new order would
// make them look at the wrong place.
const std::vector<Group> kGroups{{"GrottoPanel", "Grotto"}, {"JugPanel", "Jug"}, {"StarfishPanel", "Starfish"}};

std::string Place(const Group& group) {
    return "Decor/" + group.name;
}

/// What the place shows: the item's icon, whether it is seen whole (not the faint preview, not clear), and whether
/// it stands there placed (a failed drag brings an item back whole, but not placed).
struct Shown {
    // Empty when the place has no current item.
    std::string item;
    bool isWhole;
    bool isPlaced;
};

// The sprite's colour is compared exactly with white, so the slightest tint or transparency counts
// as not whole. IsSettingInPlace does not suffice for isPlaced; the sprite must be white as well.
Shown ShownAt(const Game& game, const Group& group) {
    const auto& target = game.Find(Place(group)).Get<RestorableItem>();
    const bool isWhole = game.Find(Place(group)).Get<SpriteRenderer>().color == kWhite;
    return {target.CurrentPurchasableItem ? target.CurrentPurchasableItem->object().name() : "", isWhole,
            isWhole && target.IsSettingInPlace};
}

// Blinking is detected by ear. One of the four sounds is enough, so a test need not know which of
// them was played.
bool IsBlinking(const Game& game) {
    const auto sounds = {"blinkingEyesInGrotto1", "blinkingEyesInGrotto2", "blinkingEyesInGrotto3",
                         "blinkingEyesInGrotto4"};
    return std::any_of(sounds.begin(), sounds.end(), [&](const char* sound) { return game.IsPlaying(sound); });
}

class Decor : public testing::Test {
protected:
    // Preferences that the scene should find must be set before this call. The half second at the
    // end lets the scene settle before the first touch.
    void Enter() {
        EnterFromHouse(game, "Decorating");
        game.WaitForScene("AquariumDecor");
        game.Wait(0.5f);
    }

    Game game;
};

// Goes step by step instead of calling Enter, so that the tank's buttons can be looked at on the
// way.
TEST_F(Decor, EveryDecorationIsPlacedByTouchFromTheHousesTank) {
    GoToHouse(game);
    house_player::PanTo(game, kTank);
    game.Tap(kTank);
    game.Wait(0.4f);
    game.Look("the tank's buttons");
    EnterFromHouse(game, "Decorating");
    game.WaitForScene("AquariumDecor");
    game.Wait(1);
    game.Look("an empty tank, its places outlined");

    // The items of a group go to the same place one after another, so from the second on each
    // placing also replaces the item that stands there.
    for (const Group& group : kGroups) {
        OpenCategory(game, group.category);
        for (int i = 1; i <= 5; ++i) {
            const std::string item = group.name + std::to_string(i);
            // The qualifier picks the player's function. A bare Place would find the one above,
            // which takes a Group and hides it.
            aquarium_player::Place(game, item, Place(group));
            const Shown shown = ShownAt(game, group);
            EXPECT_EQ(shown.item, item);
            EXPECT_TRUE(shown.isPlaced) << item;
            // Saved numbers count from zero: Jug5 is stored as 4. The default of -1 equals none of
            // the expected 0 to 4, so a missing key fails even for the first item.
            EXPECT_EQ(Preferences::GetInt("Aqiarium_" + group.name, -1), i - 1);
            if (group.name != "Starfish") EXPECT_TRUE(game.IsPlaying("bubbles")) << item;
            // The eyes blink some time after the placing, hence a wait of up to three seconds
            // instead of an immediate check.
            if (group.name == "Grotto") game.WaitUntil([&] { return IsBlinking(game); }, "the eyes to blink", 3);
            game.Look(item);
        }
    }
}

TEST_F(Decor, TheSavedChoiceIsThereAtTheNextVisitAndNonsenseReadsAsNone) {
    // A saved 2 means Grotto3. The 9 and the -4 lie outside 0 to 4, one on each side, and must
    // both leave their place empty.
    Preferences::SetInt("Aqiarium_Grotto", 2);
    Preferences::SetInt("Aqiarium_Jug", 9);
    Preferences::SetInt("Aqiarium_Starfish", -4);
    Enter();
    game.Wait(1);
    game.Look("a castle kept, nonsense left out");
    EXPECT_EQ(ShownAt(game, kGroups[0]).item, "Grotto3");
    EXPECT_TRUE(ShownAt(game, kGroups[0]).isPlaced);
    EXPECT_EQ(ShownAt(game, kGroups[1]).item, "");
    EXPECT_EQ(ShownAt(game, kGroups[2]).item, "");
    // The kept castle bubbles without having been placed during this visit.
    EXPECT_TRUE(game.IsPlaying("bubbles"));

    // A place whose saved number was nonsense still takes an item, and the 9 gives way to a 4 for
    // Jug5.
    OpenCategory(game, "JugPanel");
    aquarium_player::Place(game, "Jug5", "Decor/Jug");
    EXPECT_EQ(Preferences::GetInt("Aqiarium_Jug"), 4);
}

TEST_F(Decor, AReleaseOverTheInterfaceOrFarAwayPutsTheIconBack) {
    Enter();
    OpenCategory(game, "JugPanel");
    // Measured before the drag, as this is the spot to which the icon must return.
    const Vec2 home = game.PlaceOf("Jug2");
    // CarryTo leaves the finger down. The release then happens over a button, which must not take
    // it for a press: the scene has to stay the same.
    CarryTo(game, "Jug2", "Hud/Home");
    game.Look("carried over the home button");
    game.Release();
    game.Wait(0.2f);
    EXPECT_EQ(probe::SceneName(), "AquariumDecor") << "the home button took no press";
    EXPECT_EQ(game.PlaceOf("Jug2"), home);
    EXPECT_EQ(ShownAt(game, kGroups[1]).item, "");

    // Above, the place was empty before the failed drag and had to be empty after it. Here a jug
    // stands already, so the same failure must bring that jug back.
    aquarium_player::Place(game, "Jug1", "Decor/Jug");
    CarryTo(game, "Jug3", "Tank/Light/Ray3");  // High in the water, far from the jug.
    game.Release();
    game.Wait(0.2f);
    EXPECT_EQ(game.PlaceOf("Jug3"), game.PlaceOf("JugInventory/Icons/Jug3"));
    EXPECT_EQ(ShownAt(game, kGroups[1]).item, "Jug1") << "the failed drag brought the jug back";
    EXPECT_TRUE(ShownAt(game, kGroups[1]).isWhole);
    EXPECT_TRUE(game.IsPlaying("bubbles"));
}

TEST_F(Decor, APressOnThePauseDialogLiftsNoIcon) {
    Enter();
    OpenCategory(game, "JugPanel");
    // Noted while the icon can still be reached. Later the finger goes down on the bare point,
    // because the dialog then lies over the icon.
    const Vec2 home = game.PlaceOf("Jug3");
    game.Back();
    game.Wait(0.5f);
    game.GrabAt(home);
    game.SlideTo(game.PlaceOf("Decor/Jug"));
    EXPECT_EQ(ShownAt(game, kGroups[1]).item, "") << "no preview behind the dialog";
    game.Release();
    EXPECT_EQ(game.PlaceOf("Jug3"), home);
}

TEST_F(Decor, ASecondFingerMovesNothing) {
    Enter();
    OpenCategory(game, "StarfishPanel");
    const Vec2 second = game.PlaceOf("Starfish4");
    game.Grab("Starfish2");
    // The last argument is the finger. Finger 1 presses Starfish4 while the first finger still
    // holds Starfish2.
    game.Down(second, 1);
    game.Step();
    game.Move(game.PlaceOf("Decor/Grotto"), 1);
    game.SlideTo(game.PlaceOf("Decor/Starfish"), 0.3f);
    // The second finger lifts first, and that must not end the drag of the first, whose own
    // release places Starfish2.
    game.Up(1);
    game.Release();
    game.Wait(1.5f);
    EXPECT_EQ(game.PlaceOf("Starfish4"), second);
    EXPECT_EQ(ShownAt(game, kGroups[2]).item, "Starfish2");
    EXPECT_TRUE(ShownAt(game, kGroups[2]).isPlaced);
}

TEST_F(Decor, AChangeOfCategoryRightAfterAPlacingStillBringsItToLife) {
    Enter();
    OpenCategory(game, "GrottoPanel");
    CarryTo(game, "Grotto5", "Decor/Grotto");
    game.Release();
    // Tapped with no wait after the release, so the category changes while the placing is still
    // fresh. The click sound shows that the tap was accepted, and the two seconds after it give
    // the placing time to finish.
    game.Tap("JugPanel");
    EXPECT_TRUE(game.IsPlaying("Button - Click"));
    game.Wait(2);
    EXPECT_EQ(ShownAt(game, kGroups[0]).item, "Grotto5");
    EXPECT_TRUE(ShownAt(game, kGroups[0]).isPlaced);
    EXPECT_TRUE(game.Find("Decor/Grotto/CastleBubbles/Stream").Get<ParticleSystem>().IsEmitting());
    game.Look("the jugs open, the castle placed");
}

// The parameter is the number of seconds between letting go of an item and pressing back.
class LeavingAtAnyMoment : public Decor, public testing::WithParamInterface<float> {};

TEST_P(LeavingAtAnyMoment, LeavesNoSoundAndLosesNothing) {
    Enter();
    OpenCategory(game, "GrottoPanel");
    aquarium_player::Place(game, "Grotto1", "Decor/Grotto");
    // Grotto4 is dropped where Grotto1 stands, so the exit can fall in the middle of a
    // replacement. The checks below leave open which of the two remains; they ask that a grotto is
    // there, whole and placed.
    CarryTo(game, "Grotto4", "Decor/Grotto");
    game.Release();
    game.Wait(GetParam());
    game.Back();
    game.Step();
    game.Tap("PausePanel/Dialog/Home");
    house_player::Arrive(game);
    EXPECT_FALSE(game.IsPlaying("bubbles") || game.IsPlaying("magicStar1") || game.IsPlaying("magicStar2"));
    house_player::PanTo(game, kTank);
    game.Look("home again, the chosen grotto in the tank");
    // The house shows the tank with a decor of its own under the tank's path. White means that the
    // grotto was not left faint or clear there.
    EXPECT_EQ(game.Find(std::string(kTank) + "/Tank/Decor/Grotto").Get<SpriteRenderer>().color, kWhite);

    EnterFromHouse(game, "Decorating");
    game.WaitForScene("AquariumDecor");
    game.Wait(1);
    EXPECT_TRUE(ShownAt(game, kGroups[0]).isPlaced);
}

// From leaving with no wait after the release to leaving two seconds later.
INSTANTIATE_TEST_SUITE_P(Moments, LeavingAtAnyMoment, testing::Values(0.0f, 0.1f, 0.3f, 0.6f, 2.0f));

TEST_F(Decor, TheSkipButtonComesAfterThirtySeconds) {
    Enter();
    EXPECT_FALSE(game.IsTarget("Hud/Skip"));
    // With the half second from Enter this makes about 25.5 seconds, still too early. Six more
    // make 31.5, just past the thirty.
    game.Wait(25);
    EXPECT_FALSE(game.IsTarget("Hud/Skip"));
    game.Wait(6);
    game.Look("skip");
    EXPECT_TRUE(game.IsTarget("Hud/Skip"));
    OpenCategory(game, "GrottoPanel");
    // The button is held, not tapped, so that the icons can be checked during the press. The scene
    // changes after the release.
    game.Grab("Hud/Skip");
    EXPECT_FALSE(game.IsTarget("Grotto1")) << "the icons are frozen by the press";
    game.Release();
    game.WaitForScene("AquariumFeeding");
}

TEST_F(Decor, AfterMischiefEveryPlaceCanStillBeFilled) {
    Enter();
    game.PlayMonkey(kBeforeSkip);
    // Gives whatever the random play left in motion time to come to rest.
    game.Wait(2);
    game.Look("after mischief");
    for (const Group& group : kGroups) {
        OpenCategory(game, group.category);
        const std::string item = group.name + "2";
        aquarium_player::Place(game, item, Place(group));
        EXPECT_EQ(ShownAt(game, group).item, item);
        EXPECT_TRUE(ShownAt(game, group).isPlaced) << item;
    }
    game.Look("furnished after mischief");
}

// The parameter is the window size. The game is built inside the test because it needs that size
// from the start.
class Shapes : public testing::TestWithParam<IVec2> {};

TEST_P(Shapes, TheTankAndEveryIconStayInViewAndTheShelvesClearThePlaces) {
    Game game(DriverOptions{.size = GetParam()});
    // Stored as 0 and 3, these are Grotto1 and Jug4. No starfish is stored, so its place starts
    // empty.
    Preferences::SetInt("Aqiarium_Grotto", 0);
    Preferences::SetInt("Aqiarium_Jug", 3);
    EnterFromHouse(game, "Decorating");
    game.WaitForScene("AquariumDecor");
    game.Wait(1);
    game.Look("a cave and a jug kept, the starfish's place outlined");
    const Vec2 window(GetParam());
    // Tests the one point that PlaceOf gives, strictly inside the window. It does not cover the
    // full extent of a sprite.
    const auto isInView = [&](std::string_view path) {
        const Vec2 place = game.PlaceOf(path);
        return place.x > 0 && place.y > 0 && place.x < window.x && place.y < window.y;
    };
    for (const Group& group : kGroups) {
        OpenCategory(game, group.category);
        game.Look(group.name + " shelf");
        EXPECT_TRUE(isInView(group.category));
        EXPECT_TRUE(isInView(Place(group)));
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(isInView(group.name + std::to_string(i))) << group.name << i;
        // The standing shelf must leave every place free, or an icon could land while the shelf moves.
        const float shelfLeft = game.PlaceOf(group.name + "1").x - 80;
        // The starfish's place is the one measured against each of the three shelves.
        EXPECT_LT(game.PlaceOf("Decor/Starfish").x, shelfLeft);

        // Half-way there the place shows the item faintly; on the place it lands.
        const std::string item = group.name + "3";
        game.Grab(item);
        game.SlideTo((game.PlaceOf(item) + game.PlaceOf(Place(group))) / 2.0f);
        game.Look(item + " carried");
        game.SlideTo(game.PlaceOf(Place(group)));
        game.Release();
        game.Wait(2);
        EXPECT_TRUE(ShownAt(game, group).isPlaced) << item;
        game.Look(item + " placed");
    }
    game.WaitUntil([&] { return game.IsTarget("Hud/Skip"); }, "the skip button");
    game.Look("furnished, the skip button there");
    game.Tap("Hud/Skip");
    game.WaitForScene("AquariumFeeding");
}

// One window at 4:3, one at 16:9 and one at 21:9.
INSTANTIATE_TEST_SUITE_P(Windows, Shapes, testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)));

}  // namespace
}  // namespace nursery::aquarium
