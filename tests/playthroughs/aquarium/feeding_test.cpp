/*
 * Plays the feeding scene: a fish is chosen from one shelf, a jar from the other is set in its
 * place and tapped, and the food pours until the fish has eaten. ExpectFishShown compares the fish
 * in the tank and its icons with kFish, while the stored name is read from the preferences. The
 * tests cover every fish, three window shapes, good and useless stored names, a restart in a
 * second process, and interruptions during opening and pouring.
 */
#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "game/aquarium/feeding/fish_save.h"
#include "game/aquarium/kit/purchasable_item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "tests/harness/drive_process.h"
#include "tests/harness/players/aquarium_player.h"

namespace nursery {
namespace {

using namespace aquarium_player;

/// Mischief for as long as the skip button stays away, since it leads out of the tank.
constexpr float kBeforeSkip = 25;

using aquarium::AquariumFishSave;

// Alpha of the chosen fish's icon; the other icons are fully opaque.
constexpr float kChosenAlpha = 0.5f;

// The name serves as icon name, as skin name and as the value stored in the preferences.
struct Fish {
    const char* name;
    const char* rig;
};

// Five fish share three rigs, so the rig does not identify a fish: Fish2 and Fish3 differ by skin
// alone. Tests also index this array, where Fish4 is entry 3.
const Fish kFish[]{{"Fish1", "rigs/aquarium_fish1"},
                   {"Fish2", "rigs/aquarium_fish2"},
                   {"Fish3", "rigs/aquarium_fish2"},
                   {"Fish4", "rigs/aquarium_fish3"},
                   {"Fish5", "rigs/aquarium_fish3"}};

// Checks the rig and skin in the tank, then all five icons, so a former choice that stayed faded
// is caught too. It works without the fish shelf having been opened.
void ExpectFishShown(Game& game, const Fish& fish) {
    const auto& skeleton = game.Find("Fish").Get<Skeleton>();
    EXPECT_EQ(skeleton.RigName(), fish.rig);
    EXPECT_EQ(skeleton.Skin(), fish.name);
    for (const Fish& other : kFish) {
        const float alpha = game.Find(fmt::format("FishInventory/Icons/{}", other.name)).Get<SpriteRenderer>().color.a;
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        EXPECT_FLOAT_EQ(alpha, std::string_view(other.name) == fish.name ? kChosenAlpha : 1) << other.name;
    }
}

class EveryFish : public testing::TestWithParam<Fish> {
protected:
    Game game;
};

TEST_P(EveryFish, IsChosenAndFedAgainAndAgain) {
    game.Open("AquariumFeeding");
    EXPECT_TRUE(game.IsPlaying("hp-139"));
    game.Look("start");
    ChooseFish(game, GetParam().name);
    game.Wait(0.5f);
    ExpectFishShown(game, GetParam());
    // The first fish is the one shown from the start, so choosing it writes nothing.
    EXPECT_EQ(Preferences::HasKey(AquariumFishSave::KEY_VALUE), std::string_view(GetParam().name) != "Fish1");
    // The baseline, taken before any feeding. It is compared after each jar, so growth that adds
    // up over several feedings shows as well.
    const Vec2 jarSize = game.Find("Jar").transform().LocalScale();
    for (const char* jar : {"Jar1", "Jar3", "Jar5", "Jar2"}) {
        FeedFish(game, jar);
        game.Look(fmt::format("fed from {}", jar));
        // The jar has gone from its place, and no pulse has left it larger.
        EXPECT_LT(glm::distance(game.Find("Jar").transform().LocalScale(), jarSize), 0.001f);
    }
    ExpectFishShown(game, GetParam());
    EXPECT_EQ(probe::SceneName(), "AquariumFeeding");
}

INSTANTIATE_TEST_SUITE_P(AquariumFeeding, EveryFish, testing::ValuesIn(kFish),
                         [](const auto& info) { return std::string(info.param.name); });

class EveryShape : public testing::TestWithParam<IVec2> {
protected:
    bool IsInView(std::string_view path) const {
        const Vec2 place = game.PlaceOf(path);
        const Vec2 window(GetParam());
        return place.x > 0 && place.y > 0 && place.x < window.x && place.y < window.y;
    }

    // GetParam can be used in this initializer because GoogleTest sets the parameter before it
    // builds the fixture.
    Game game{{.size = GetParam()}};
};

TEST_P(EveryShape, TheFishIsChosenAndFedUntilTheSkipLeadsHome) {
    game.Open("AquariumFeeding");
    game.Wait(1);
    game.Look("start");
    EXPECT_TRUE(IsInView("Fish"));
    EXPECT_TRUE(IsInView("Jar"));

    OpenCategory(game, "FishPanel");
    game.Look("fish");
    for (const Fish& fish : kFish) EXPECT_TRUE(IsInView(fish.name)) << fish.name;
    game.Tap("Fish4");
    game.Wait(1);
    ExpectFishShown(game, kFish[3]);
    game.Look("Fish4 chosen");

    OpenCategory(game, "JarPanel");
    game.Look("jars");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(IsInView(fmt::format("Jar{}", i))) << i;
    // The feeding is done in single steps here, so that a look can be taken between placing,
    // pouring and eating.
    Place(game, "Jar2", "Jar");
    game.Look("a jar in its place");
    game.Tap("Jar");
    game.WaitForSound("jarPouring");
    game.Wait(0.5f);
    game.Look("food falls");
    const auto& panel = game.Find("Shelf/Categories").Get<aquarium::PurchasableItemPanel>();
    // The panel takes no input during the meal. Its becoming interactable again is the sign that
    // the fish has finished.
    game.WaitUntil([&] { return panel.Interactable(); }, "the fish to have eaten");
    game.Look("eaten");
    FeedFish(game, "Jar5");
    game.Look("fed again");

    game.WaitUntil([&] { return game.IsTarget("Hud/Skip"); }, "the skip button");
    game.Tap("Hud/Skip");
    game.WaitForScene("NewSelectionMenu");
}

INSTANTIATE_TEST_SUITE_P(AquariumFeeding, EveryShape,
                         testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)));

TEST(AquariumFeeding, TheStoredFishIsTheCurrentOneAndAnotherCanBeChosen) {
    Game game;
    // Must be stored before the scene opens, or the scene would start with its own first fish.
    Preferences::SetString(AquariumFishSave::KEY_VALUE, "Fish3");
    game.Open("AquariumFeeding");
    OpenCategory(game, "FishPanel");
    ExpectFishShown(game, kFish[2]);
    EXPECT_EQ(Preferences::GetString(AquariumFishSave::KEY_VALUE), "Fish3");
    game.Look("stored fish");
    // The first fish's icon was the scene's own choice, and must still change the fish.
    game.Tap("Fish1");
    game.Wait(0.5f);
    ExpectFishShown(game, kFish[0]);
    // On a fresh start, choosing Fish1 writes nothing. Here it differs from the stored Fish3, so
    // it has to be written.
    EXPECT_EQ(Preferences::GetString(AquariumFishSave::KEY_VALUE), "Fish1");
    FeedFish(game, "Jar4");
}

class StoredValue : public testing::TestWithParam<const char*> {
protected:
    Game game;
};

// The first fish is shown instead, but the stored text stays as it was: falling back does not
// write.
TEST_P(StoredValue, ThatNamesNoFishReadsAsMissing) {
    Preferences::SetString(AquariumFishSave::KEY_VALUE, GetParam());
    game.Open("AquariumFeeding");
    game.Wait(1);
    ExpectFishShown(game, kFish[0]);
    EXPECT_EQ(Preferences::GetString(AquariumFishSave::KEY_VALUE), GetParam());
    FeedFish(game);
}

// Among them are the name of a jar, a fish in the wrong letter case and a number beyond the five
// fish.
INSTANTIATE_TEST_SUITE_P(AquariumFeeding, StoredValue, testing::Values("Jar2", "45", "fish3", "", "Gurney1", "Fish9"));

TEST(AquariumFeeding, TheChosenFishOutlastsARestartUnderItsKey) {
    // The one thing that the two processes share. It lives until the end of the test, so the
    // second run finds what the first one saved.
    const TemporaryFolder folder;
    const std::vector<std::string> options{"--data", folder.Path().string()};
    // The shelf at 1280 x 720: the fish category, then the fourth fish.
    const ProcessResult choosing =
        RunDrive(options,
                 "wait 1\nopen AquariumFeeding\nwait 4\ndown 1197 327\nwait 0.05\nup\nwait 1.5\ndown 1043 482\nwait "
                 "0.05\nup\nwait 1\nstate\nquit\n");
    EXPECT_THAT(choosing.output, testing::HasSubstr(R"("errors":0)"));
    // Reads the file anew at each call. A missing file gives empty text, so the check fails with a
    // message instead of on an empty optional.
    const auto stored = [&] { return ReadFile(folder.Path() / "preferences.json").value_or(""); };
    // The key is spelled out instead of taken from KEY_VALUE, so a change to the constant fails
    // here: it would orphan choices already saved.
    EXPECT_THAT(stored(), testing::HasSubstr(R"("Aquarium_Fish_Type": "Fish4")"));

    // This run touches nothing, so the entry must survive a mere visit to the scene.
    const ProcessResult returning = RunDrive(options, "wait 1\nopen AquariumFeeding\nwait 8\nstate\nquit\n");
    EXPECT_THAT(returning.output, testing::HasSubstr(R"("errors":0)"));
    EXPECT_THAT(stored(), testing::HasSubstr(R"("Aquarium_Fish_Type": "Fish4")"));
}

TEST(AquariumFeeding, ChangingCategoryWhileTheJarOpensPoursNothing) {
    Game game;
    game.Open("AquariumFeeding");
    OpenCategory(game, "JarPanel");
    Place(game, "Jar2", "Jar");
    game.Tap("Jar");
    // Short enough to fall between the tap and the pouring, while the jar is still opening.
    game.Wait(0.2f);
    OpenCategory(game, "FishPanel");
    game.Wait(3);
    EXPECT_FALSE(game.IsPlaying("jarPouring"));
    // Crumbs exist even when no food falls; they are then fully transparent.
    for (const auto& crumb : game.Find("Food").Children()) EXPECT_EQ(crumb->Get<SpriteRenderer>().color.a, 0);
    EXPECT_FALSE(game.IsTarget("Jar"));
    game.Look("no food");
    // The interrupted jar must not block the next one, not even when it is the same jar.
    FeedFish(game, "Jar2");
}

TEST(AquariumFeeding, AfterMischiefTheFishCanStillBeChosenAndFed) {
    Game game;
    game.Open("AquariumFeeding");
    game.PlayMonkey(kBeforeSkip);
    game.Look("after mischief");
    // Nothing is assumed about the state that the random play left. Choosing and feeding must work
    // from whatever it is.
    ChooseFish(game, "Fish2");
    game.Wait(0.5f);
    FeedFish(game, "Jar4");
    ExpectFishShown(game, kFish[1]);
}

TEST(AquariumFeeding, TheSkipButtonLeadsToTheHouse) {
    Game game;
    game.Open("AquariumFeeding");
    FeedFish(game, "Jar3");
    game.WaitUntil([&] { return game.IsTarget("Hud/Skip"); }, "the skip button");
    game.Tap("Hud/Skip");
    game.WaitForScene("NewSelectionMenu");
}

TEST(AquariumFeeding, LeavingWhileTheFishEatsLeavesNoSoundAndNoError) {
    Game game;
    game.Open("AquariumFeeding");
    OpenCategory(game, "JarPanel");
    Place(game, "Jar1", "Jar");
    game.Tap("Jar");
    // Leaves once the pouring is heard, so the exit surely falls in the middle of a feeding.
    game.WaitForSound("jarPouring");
    game.Look("pouring");
    game.Tap("Hud/Home");
    game.WaitForScene("NewSelectionMenu");
    // Three seconds in the house give a delayed step of the feeding time to start a sound, if one
    // were still pending.
    game.Wait(3);
    for (const char* sound : {"bubbles", "jarPouring", "jarOpening", "jarHiding"}) EXPECT_FALSE(game.IsPlaying(sound));
}

}  // namespace
}  // namespace nursery
