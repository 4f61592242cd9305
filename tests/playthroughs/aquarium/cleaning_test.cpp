/*
 * Cleans the aquarium by touch and checks that its three jobs, the glass, the trash and the
 * duckweed, can be done in any order, in several windows and after interruptions. Most tests open
 * the tank, work it through the aquarium player's helpers, and then read the controller's count of
 * tasks, the sounds that play and the scene that follows. The count begins at seven, and the tank
 * leads on to decorating once nothing is left or the skip button is tapped. The parameterized
 * suites run one body over orders, windows and moments of leaving; the single tests each try one
 * way of disturbing the work.
 */
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/utils/buffer_manager.h"
#include "game/aquarium/cleaning/cleaning_controller.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/kit/skip_button.h"
#include "tests/harness/players/aquarium_player.h"

namespace nursery {
namespace {

using namespace aquarium_player;
using aquarium::SkipButton;

/// Mischief for as long as the skip button stays away, since it leads out of the tank.
constexpr float kBeforeSkip = 25;

using Task = void (*)(Game&);

// The player's functions can also be told which tool to use. These wrappers give them the one
// plain signature that Task can point to.
void Glass(Game& game) {
    WipeGlass(game);
}
void Trash(Game& game) {
    FetchTrash(game);
}
void Duckweed(Game& game) {
    FeedDuckweed(game);
}

// One order of the three jobs. The name becomes the last part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Order {
    const char* name;
    Task tasks[3];
};

class EveryOrder : public testing::TestWithParam<Order> {
protected:
    Game game;
};

TEST_P(EveryOrder, TheTankIsCleanedByTouchAndOnlyThenLeadsOn) {
    game.Open("AquariumCleaning");
    // A mood that a scene before has left is raised by a clean tank, as by the skip button.
    BufferManager::SetVar(SkipButton::kEmotionBarFillAmountKey, 0.5f);
    EXPECT_TRUE(game.IsPlaying("hp-135"));
    EXPECT_TRUE(game.IsPlaying("bubbles"));
    game.Look("dirty");
    for (int i = 0; i < 3; ++i) {
        GetParam().tasks[i](game);
        game.Look("done " + std::to_string(i + 1));
        // After the third job the closing voices are due, and waiting here as after the others
        // could miss the first of them.
        if (i == 2) break;
        // Two of three done: nothing speaks of the end, and the tank stays.
        game.Wait(2);
        EXPECT_FALSE(game.IsPlaying("hp-137"));
        EXPECT_EQ(probe::SceneName(), "AquariumCleaning");
    }
    // The waits stand in the order of the ending: one voice, then the other, then the next scene.
    game.WaitForSound("hp-137");
    game.WaitForSound("hp-138");
    game.Look("clean");
    game.WaitForScene("AquariumDecor");
    // The whole sum is compared, so a raise that is left out or made twice fails as well.
    EXPECT_FLOAT_EQ(BufferManager::GetVar<float>(SkipButton::kEmotionBarFillAmountKey),
                    0.5f + SkipButton::EmotionBarFillAmountIncrease);
}

// Three jobs have 3 x 2 x 1 = 6 orders, all listed here.
INSTANTIATE_TEST_SUITE_P(AquariumCleaning, EveryOrder,
                         testing::Values(Order{"GlassTrashDuckweed", {Glass, Trash, Duckweed}},
                                         Order{"GlassDuckweedTrash", {Glass, Duckweed, Trash}},
                                         Order{"TrashGlassDuckweed", {Trash, Glass, Duckweed}},
                                         Order{"TrashDuckweedGlass", {Trash, Duckweed, Glass}},
                                         Order{"DuckweedGlassTrash", {Duckweed, Glass, Trash}},
                                         Order{"DuckweedTrashGlass", {Duckweed, Trash, Glass}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Window {
    const char* name;
    IVec2 size;
    int framesPerSecond;
};

class EveryWindow : public testing::TestWithParam<Window> {
protected:
    // The game is built from the parameter, so each window has its size and frame rate from the
    // first frame.
    Game game{{.size = GetParam().size, .framesPerSecond = GetParam().framesPerSecond}};
};

void WipeWithASponge(Game& game) {
    OpenCategory(game, "SpongePanel");
    game.Look("sponges");
    game.Grab("Sponge2");
    game.SlideTo(game.PlaceOf("Dirt/Dirt1"));
    game.Look("a sponge on the glass");
    // The sponge is let go after a single touch of the glass, and WipeGlass then does the job from
    // the start with the same one.
    game.Release();
    WipeGlass(game, "Sponge2");
    game.Look("clean glass");
}

/// The can is seen beside the net, in it, and lifted on the way out.
void FetchWithANet(Game& game) {
    OpenCategory(game, "NetPanel");
    game.Look("nets");
    Place(game, "Net3", "Net");
    game.Look("the net in its place");
    // Held by reference, because the can changes its parent on the way and "Trash/Can" is then no
    // longer its path.
    SceneObject& can = game.Find("Trash/Can");
    game.Tap("Trash/Can");
    game.WaitForSound("sand");
    game.Look("the net beside the can");
    // Being in the net means being its child, which is exact where a comparison of places would
    // need a tolerance.
    game.WaitUntil([&] { return can.parent() == &game.Find("Net"); }, "the can in the net");
    game.Wait(0.6f);
    game.Look("the can lifted");
    FetchTrash(game, "Net3");
    game.Look("no trash left");
}

/// The snail faces the weed it crawls to, first ahead and then back the other way.
void FeedASnailBothWays(Game& game) {
    OpenCategory(game, "SnailPanel");
    Place(game, "Snail5", "Snail");
    game.Look("the snail in its place");
    // The sign of the snail's scale along x tells which way it faces: above zero as it is drawn,
    // below zero when mirrored.
    const Transform& snail = game.Find("Snail").transform();
    game.Tap("Duckweed/Weed3");
    game.WaitForSound("snailMovement");
    // The sound marks the start of the crawl; the wait gives the snail time to turn and to be seen
    // on its way.
    game.Wait(0.8f);
    game.Look("the snail crawls");
    EXPECT_GT(snail.LocalScale().x, 0) << "ahead, as drawn";
    game.WaitForSound("snailEating");
    game.Look("the snail eats");
    game.Tap("Duckweed/Weed1");
    game.WaitForSound("snailMovement");
    game.Wait(0.8f);
    game.Look("the snail turned round");
    EXPECT_LT(snail.LocalScale().x, 0) << "the duckweed behind it";
    FeedDuckweed(game, "Snail5");
}

// One visit with all three tools, whose pictures are taken in each window. The end is awaited as
// well, so a tool that could not be reached in some window would stop the test.
TEST_P(EveryWindow, TheTankIsCleanedAndEveryToolStaysInView) {
    game.Open("AquariumCleaning");
    game.Wait(1);
    game.Look("dirty");
    WipeWithASponge(game);
    FetchWithANet(game);
    FeedASnailBothWays(game);
    game.WaitForSound("hp-137");
    game.Look("clean");
    game.WaitForScene("AquariumDecor");
}

INSTANTIATE_TEST_SUITE_P(AquariumCleaning, EveryWindow,
                         testing::Values(Window{"FourThree", {1024, 768}, 30}, Window{"SixteenNine", {1280, 720}, 60},
                                         Window{"TwentyOneNine", {1680, 720}, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Opens the tool's category and sets one of its icons in its place.
void Bring(Game& game, std::string_view category, std::string_view icon, std::string_view place) {
    OpenCategory(game, category);
    Place(game, icon, place);
}

// What is still to do, as the controller counts it: the glass is one task for all its patches,
// while each piece of trash and each weed is one of its own. From 7, the clean glass leaves 6, the
// three weeds then leave 3, and the three pieces of trash leave none.
int TasksLeft(Game& game) {
    return game.Find("Controller").Get<aquarium::AquariumCleaningAudioController>().TaskNumber();
}

/// Every icon of the shelf at home in its inventory, where the scene put it.
class Shelf {
public:
    // The places are read at construction, so make the shelf right after the scene opens, before
    // an icon is touched.
    explicit Shelf(Game& game) {
        for (const char* inventory : {"SpongeInventory/Icons", "NetInventory/Icons", "SnailInventory/Icons"}) {
            for (const auto& icon : game.Find(inventory).Children())
                _homes.emplace_back(icon, icon->transform().LocalPosition());
        }
    }

    void ExpectAllHome() const {
        for (const auto& [icon, place] : _homes) {
            // Local places can be compared only under the same kind of parent, so the parent is
            // checked along with the place. An icon still held, or set down in the tank, fails
            // here.
            EXPECT_EQ(icon->parent()->name(), "Icons") << icon->Path();
            EXPECT_LT(glm::distance(icon->transform().LocalPosition(), place), 0.01f) << icon->Path();
        }
    }

private:
    std::vector<std::pair<Ref<SceneObject>, Vec3>> _homes;
};

TEST(AquariumCleaning, AFinishedPatchNeitherComesBackNorCountsTheGlassTwice) {
    Game game;
    game.Open("AquariumCleaning");
    EXPECT_EQ(TasksLeft(game), 7);
    const auto& sparkle = game.Find("Sparkle/Clean").Get<ParticleSystem>();
    RubPatches(game, "Sponge1", {"Dirt1"});
    // One patch of three is no clean glass yet, so neither the gleam nor the count may move.
    EXPECT_FALSE(sparkle.IsPlaying());
    // Another sponge takes over: the patches add up whichever sponge rubs them.
    RubPatches(game, "Sponge5", {"Dirt2", "Dirt3"});
    EXPECT_EQ(TasksLeft(game), 6);
    EXPECT_TRUE(sparkle.IsPlaying()) << "the clean glass gleams";
    game.Look("clean glass");
    // Touch the first patch again, with a sponge and without: it must not finish the glass a second time.
    game.TapAt(game.PlaceOf("Dirt/Dirt1"));
    RubPatches(game, "Sponge3", {"Dirt1", "Dirt2"});
    // The finger alone this time, drawn from the first patch to the third with no sponge in it.
    game.GrabAt(game.PlaceOf("Dirt/Dirt1"));
    game.SlideTo(game.PlaceOf("Dirt/Dirt3"));
    game.Release();
    EXPECT_EQ(TasksLeft(game), 6);
    FeedDuckweed(game);
    EXPECT_EQ(TasksLeft(game), 3);
    game.Wait(3);
    // Three tasks are left, all of them trash, so even after a few seconds the closing voice must
    // not be heard.
    EXPECT_FALSE(game.IsPlaying("hp-137"));
    FetchTrash(game);
    game.WaitForScene("AquariumDecor");
}

TEST(AquariumCleaning, WhileTheNetFetchesNothingElseCanBeTapped) {
    Game game;
    game.Open("AquariumCleaning");
    Bring(game, "NetPanel", "Net5", "Net");
    auto& net = game.Find("Net").Get<aquarium::NetMovement>();
    int returns = 0;
    // Counts the net's finished journeys, by which the loop below knows that one is over.
    net.Completed += Unowned([&returns] { ++returns; });
    for (const char* trash : {"Trash/Bottle", "Trash/Can", "Trash/Boot"}) {
        const int before = returns;
        game.Tap(trash);
        int armed = 0;
        game.WaitUntil(
            [&] {
                // Asked before the pieces are counted, since in the frame of the return they may
                // be touchable again.
                if (returns > before) return true;
                // Adds up over all the pieces and all the frames of the journey, so a single piece
                // that is touchable for a single frame makes it more than zero.
                for (const auto& piece : game.Find("Trash").Children()) armed += game.IsTarget(piece->Path());
                return false;
            },
            "the net back home");
        EXPECT_EQ(armed, 0) << trash;
    }
    // Three pieces fetched from seven tasks leave four: 7 - 3 = 4.
    EXPECT_EQ(TasksLeft(game), 4);
}

TEST(AquariumCleaning, ChangingCategoryWhileTheNetCarriesTrashPutsItBack) {
    Game game;
    game.Open("AquariumCleaning");
    Bring(game, "NetPanel", "Net1", "Net");
    SceneObject& can = game.Find("Trash/Can");
    SceneObject& net = game.Find("Net");
    // World places, as the can's parent changes and its local place would change meaning with it.
    const Vec3 canHome = can.transform().Position();
    const Vec3 netHome = net.transform().Position();
    game.WaitForTarget("Trash/Can");
    game.Tap("Trash/Can");
    game.WaitUntil([&] { return can.parent() == &net; }, "the can in the net");
    // Lets the net carry the can some way first. Without it the places compared below could match
    // although nothing was put back.
    game.Wait(0.3f);
    game.Look("in the net");
    OpenCategory(game, "SnailPanel");
    EXPECT_EQ(can.parent()->name(), "Trash");
    EXPECT_LT(glm::distance(can.transform().Position(), canHome), 0.01f);
    EXPECT_LT(glm::distance(net.transform().Position(), netHome), 0.01f);
    EXPECT_EQ(TasksLeft(game), 7);
    // Long enough for a journey that went on unseen to end: then the can would be thrown out and
    // the count would drop.
    game.Wait(4);
    EXPECT_FALSE(game.IsPlaying("throwOut"));
    EXPECT_EQ(TasksLeft(game), 7);
    // The can is still to be fetched, and counts once it is.
    FetchTrash(game, "Net4");
    EXPECT_EQ(TasksLeft(game), 4);
}

TEST(AquariumCleaning, ChangingCategoryWhileTheSnailWorksSendsItHomeInSilence) {
    Game game;
    game.Open("AquariumCleaning");
    Bring(game, "SnailPanel", "Snail3", "Snail");
    SceneObject& snail = game.Find("Snail");
    const Vec3 home = snail.transform().Position();
    // The snail is disturbed twice, once as it crawls and once as it eats, each time by a
    // different category.
    for (const char* sound : {"snailMovement", "snailEating"}) {
        game.Tap("Duckweed/Weed2");
        game.WaitForSound(sound);
        OpenCategory(game, std::string_view(sound) == "snailMovement" ? "NetPanel" : "SpongePanel");
        EXPECT_FALSE(game.IsPlaying("snailMovement")) << sound;
        EXPECT_FALSE(game.IsPlaying("snailEating")) << sound;
        EXPECT_LT(glm::distance(snail.transform().Position(), home), 0.01f) << sound;
        // A weed left half eaten must be whole again, which shows as full opacity.
        EXPECT_FLOAT_EQ(game.Find("Duckweed/Weed2").Get<SpriteRenderer>().color.a, 1) << sound;
        // The change of category sent the snail home, so it is set in its place again before the
        // next tap on the weed.
        Bring(game, "SnailPanel", "Snail3", "Snail");
    }
    EXPECT_EQ(TasksLeft(game), 7);
    FeedDuckweed(game, "Snail3");
    EXPECT_EQ(TasksLeft(game), 4);
}

TEST(AquariumCleaning, ASecondFingerOrAReleaseOverTheButtonsLosesNoIcon) {
    Game game;
    game.Open("AquariumCleaning");
    const Shelf shelf(game);
    OpenCategory(game, "SpongePanel");
    game.Grab("Sponge4");
    game.SlideTo(game.PlaceOf("Dirt/Dirt2"));
    // A second finger presses another sponge while the first still holds one. Neither icon may be
    // lost or stay in the tank, which the shelf checks at the end.
    game.Down(game.PlaceOf("Sponge1"), 1);
    game.Wait(0.3f);
    game.Up(1);
    // Let go over the home button, which must not take the sponge home with it.
    game.SlideTo(game.PlaceOf("Hud/Home"));
    game.Release();
    EXPECT_FALSE(game.IsPlaying("sponge"));
    EXPECT_EQ(probe::SceneName(), "AquariumCleaning");

    OpenCategory(game, "NetPanel");
    game.Grab("Net2");
    game.SlideTo(game.PlaceOf("Hud/Pause"));
    game.Release();
    // Each category is opened once more after the stray release, and the second's wait lets moving
    // icons come to rest before their places are compared.
    OpenCategory(game, "SnailPanel");
    OpenCategory(game, "NetPanel");
    OpenCategory(game, "SpongePanel");
    game.Wait(1);
    shelf.ExpectAllHome();
    EXPECT_FALSE(game.IsPlaying("sponge"));
}

TEST(AquariumCleaning, AfterMischiefTheTankCanStillBeCleaned) {
    Game game;
    game.Open("AquariumCleaning");
    const Shelf shelf(game);
    // The time stays below that of the skip button, which the test after this one finds missing at
    // 25 seconds and taps after 31. Otherwise the mischief could leave the tank and there would be
    // nothing left to clean.
    game.PlayMonkey(kBeforeSkip);
    game.Wait(2);
    game.Look("after mischief");
    shelf.ExpectAllHome();
    // The random touches may have done part of the work already; these finish whatever is left,
    // and the change of scene proves that the count still reaches its end.
    WipeGlass(game);
    FeedDuckweed(game);
    FetchTrash(game);
    game.WaitForScene("AquariumDecor");
}

TEST(AquariumCleaning, TheSkipButtonLeadsToTheDecoratingTankWithTheTankStillDirty) {
    Game game;
    game.Open("AquariumCleaning");
    // The same 25 seconds as kBeforeSkip, so this also checks that the mischief above has its
    // whole time without the button.
    game.Wait(25);
    EXPECT_FALSE(game.IsTarget("Hud/Skip"));
    game.Wait(6);
    game.Tap("Hud/Skip");
    game.WaitForScene("AquariumDecor");
}

/// How far into the visit the child goes home.
enum class Moment { SpongeHeld, NetFetching, SnailCrawling, SnailEating, ClosingVoices };

class LeavingAt : public testing::TestWithParam<Moment> {
protected:
    Game game;
};

TEST_P(LeavingAt, LeavesNoSoundLooping) {
    game.Open("AquariumCleaning");
    switch (GetParam()) {
        case Moment::SpongeHeld:
            OpenCategory(game, "SpongePanel");
            game.Grab("Sponge1");
            game.SlideTo(game.PlaceOf("Dirt/Dirt1"));
            EXPECT_TRUE(game.IsPlaying("sponge"));
            // The finger is busy and a second one is not heard, so it is the system that sends the game home.
            game.Open("NewSelectionMenu");
            // The finger lifts only after the scene has been told to change, so the sponge is
            // still held, and sounding, as the tank goes.
            game.Release();
            break;
        case Moment::NetFetching:
            OpenCategory(game, "NetPanel");
            Place(game, "Net1", "Net");
            game.Tap("Trash/Boot");
            // Gives the net time to set out, so that the child leaves in the middle of the
            // journey.
            game.Wait(1.2f);
            game.Tap("Hud/Home");
            break;
        case Moment::SnailCrawling:
        case Moment::SnailEating:
            OpenCategory(game, "SnailPanel");
            Place(game, "Snail2", "Snail");
            game.Tap("Duckweed/Weed3");
            // The two moments differ only in the sound awaited: the crawl starts with the first
            // and the meal with the second.
            game.WaitForSound(GetParam() == Moment::SnailCrawling ? "snailMovement" : "snailEating");
            game.Tap("Hud/Home");
            break;
        case Moment::ClosingVoices:
            WipeGlass(game);
            FetchTrash(game);
            FeedDuckweed(game);
            // All the work is done and the first closing voice speaks, so the tank is about to
            // lead on by itself when the child goes home.
            game.WaitForSound("hp-137");
            game.Tap("Hud/Home");
            break;
    }
    game.WaitForScene("NewSelectionMenu");
    game.Wait(2);
    // The loops of all the tools and both voices are checked for each moment, whichever of them it
    // started.
    for (const char* loop : {"bubbles", "sponge", "snailMovement", "snailEating", "hp-137", "hp-138"}) {
        EXPECT_FALSE(game.IsPlaying(loop)) << loop;
    }
    // Still the menu after two seconds: a change to the decorating tank that was under way must
    // not pull the child back out.
    EXPECT_EQ(probe::SceneName(), "NewSelectionMenu");
}

INSTANTIATE_TEST_SUITE_P(AquariumCleaning, LeavingAt,
                         testing::Values(Moment::SpongeHeld, Moment::NetFetching, Moment::SnailCrawling,
                                         Moment::SnailEating, Moment::ClosingVoices));

}  // namespace
}  // namespace nursery
