#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/products/clothes_changable_person.h"
#include "tests/playthroughs/gameroom/playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom {
namespace {

/// The row whose first toy is the wardrobe.
constexpr int kClothesFirst = 1;

const SpriteRenderer& Worn(const Ref<SpriteRenderer>& part) {
    return *part;
}

/// What the baby wears, part by part.
std::vector<Sprite> Outfit(const ClothesChangablePerson& baby) {
    std::vector<Sprite> outfit;
    for (const auto& part : {baby._headClothes, baby._glasses, baby._body, baby._leftShoes, baby._tail})
        outfit.push_back(part->sprite);
    return outfit;
}

// All 55 things, tab by tab: each one changes what the baby wears.
TEST(GameRoomClothes, EveryItemOfEveryTabDressesTheBabyAnew) {
    constexpr int kItems[] = {13, 11, 9, 7, 9, 6};
    Playroom game({.framesPerSecond = 20});
    game.Begin(kClothesFirst, "Puppy");
    game.PlayUpTo("Shelf1_0");
    game.Wait(4);  // Past the bounce.
    const auto& baby = Playroom::Baby().Get<ClothesChangablePerson>();
    int count = 0;
    for (int tab = 0; tab < std::ssize(kItems); ++tab) {
        game.Tap("Tab" + std::to_string(tab));
        for (int item = 0; item < kItems[tab]; ++item) {
            const std::string path = "Shelf" + std::to_string(tab) + "_" + std::to_string(item);
            if (!game.IsTarget(path)) game.Drag("Shelf/Window", game.PlaceOf("Shelf/Window") + Vec2(0, -320), 0.6f);
            const std::vector<Sprite> before = Outfit(baby);
            game.Tap(path);
            EXPECT_NE(Outfit(baby), before) << path;
            ++count;
        }
        game.Look("the last of tab " + std::to_string(tab));
    }
    EXPECT_EQ(count, 55);
}

TEST(GameRoomClothes, DressTheBabyAndItsDoubleAndEndWithTheTick) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(kClothesFirst, "Giraffe");
    game.PlayUpTo("Shelf1_0");
    game.Look("the wardrobe opens on the costumes");
    EXPECT_FALSE(game.IsActive("Baby/Giraffe"));

    game.Tap("Shelf1_1");
    game.Wait(1);
    game.Look("a dragon");
    const auto& baby = Playroom::Baby().Get<ClothesChangablePerson>();
    EXPECT_TRUE(Worn(baby._headClothes).sprite);
    EXPECT_TRUE(Worn(baby._tail).sprite);

    game.Tap("Tab0");
    game.Tap("Shelf0_4");
    game.Tap("Tab5");
    game.Tap("Shelf5_3");
    game.Wait(1);
    game.Look("a party hat over the dragon, and shades");

    game.Tap("Confirm");
    game.WaitUntil([&] { return game.IsActive("Baby/Giraffe"); }, "the baby back in the room");
    game.Wait(1);
    game.Look("the baby wears it in the room");
    EXPECT_TRUE(Worn(baby._glasses).sprite);
    EXPECT_TRUE(Progress::mollo().OnClothes);
}

}  // namespace
}  // namespace nursery::gameroom

namespace nursery::gameroom {
namespace {

class GameRoomScreen : public testing::TestWithParam<IVec2> {};

/// Of the shelf's height, from its top: the shortest tab, of six glasses, reaches three quarters of the way down.
constexpr float kFilledShelf = 0.7f;

// Every tab and the first shelf stay whole on the screen, and clear of one another.
TEST_P(GameRoomScreen, ShowsTheWholeWardrobe) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    game.Begin(kClothesFirst, "Unicorn");
    game.PlayUpTo("Shelf1_10");
    game.Wait(4);  // Past the bounce.
    game.Tap("Shelf1_4");
    game.Wait(1);
    game.Look("the wardrobe");
    const Rect screen{Vec2(0), Vec2(GetParam())};
    for (const probe::Target& target : probe::Targets()) {
        const bool isWardrobe = target.name.find("Wardrobe/") != std::string::npos;
        if (!isWardrobe || target.name.ends_with("Window")) continue;
        EXPECT_TRUE(screen.Contains(target.box)) << target.name;
    }
    for (int tab = 0; tab < 6; ++tab) EXPECT_TRUE(game.IsTarget("Tab" + std::to_string(tab))) << tab;
    EXPECT_TRUE(game.IsTarget("Confirm"));
    // On a wide screen the stage and the closet keep together, as they stand at 16:9, not at its two edges.
    const float apart = game.PlaceOf("Wardrobe/Closet").x - game.PlaceOf("Wardrobe/Stage").x;
    EXPECT_LT(apart / static_cast<float>(GetParam().y), 1.1f);
    // And on a tall one they grow into the spare height rather than float small in the middle of the room.
    const float closet = game.Find("Wardrobe/Closet").Get<RectTransform>().ScreenRect().Size().y;
    EXPECT_GT(closet / static_cast<float>(GetParam().y), 0.74f);
}

/// The lowest edge, in window pixels, of the targets whose names hold `part`.
float BottomOf(const std::vector<probe::Target>& targets, std::string_view part) {
    float bottom = 0;
    for (const probe::Target& target : targets) {
        if (target.name.find(part) != std::string::npos) bottom = std::max(bottom, target.box.max.y);
    }
    return bottom;
}

// As the wardrobe opens its shelves and then its tabs bounce: the outfits keep below the tabs, and the tabs below the
// room's start buttons, at every moment of it.
TEST_P(GameRoomScreen, TheWardrobeBouncesWithinItsFrames) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    game.Begin(kClothesFirst, "Panda");
    game.PlayUpTo("Tab0");
    const float toolbarBottom = BottomOf(probe::Targets(), "Hud/Menu/BtnTop");
    const float tabsBottom = BottomOf(probe::Targets(), "/Tabs/Row/Tab");
    ASSERT_GT(tabsBottom, toolbarBottom);
    for (int glance = 0; glance < 25; ++glance) {
        for (const probe::Target& target : probe::Targets()) {
            if (target.name.find("/Shelf/Window/Shelf") != std::string::npos)
                EXPECT_GE(target.box.min.y, tabsBottom) << target.name << " at glance " << glance;
            if (target.name.find("/Tabs/Row/Tab") != std::string::npos)
                EXPECT_GE(target.box.min.y, toolbarBottom) << target.name << " at glance " << glance;
        }
        game.Wait(0.2f);
    }
    game.Look("the wardrobe after its bounce");
    EXPECT_EQ(BottomOf(probe::Targets(), "/Tabs/Row/Tab"), tabsBottom);
}

// A tab of few things shows them bigger, so that its shelf is not left half empty; a long one scrolls.
TEST_P(GameRoomScreen, NoShelfStandsHalfEmpty) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    game.Begin(kClothesFirst, "Kitty");
    game.PlayUpTo("Shelf1_0");
    game.Wait(4);  // Past the bounce.
    for (int tab = 0; tab < 6; ++tab) {
        game.Tap("Tab" + std::to_string(tab));
        game.Wait(0.2f);
        game.Look("tab " + std::to_string(tab));
        EXPECT_GT(ShelfReach(game), kFilledShelf) << "tab " << tab;
    }
}

// For the eye: each step of a visit with every toy that is built, in the screen's shape.
TEST_P(GameRoomScreen, ShowsEveryStep) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20, .language = "Russian"});
    game.Begin(5, "Kitty");
    for (const char* step : {"RattlePanel0", "Rattles", "MusicBox", "Shelf1_0", "Confirm"}) {
        game.PlayUpTo(step);
        game.Wait(1);
        game.Look(step);
        game.player.Act();
    }
    game.player.PlayUntil([&] { return game.IsActive("FinishConfetti"); }, "the confetti");
    game.Wait(1);
    game.Look("the finale");
    game.player.PlayToEnd();
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomScreen,
                         testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)), ScreenName);

}  // namespace
}  // namespace nursery::gameroom

namespace nursery::gameroom {
namespace {

/// Counts what a minigame raises.
struct Tally {
    std::shared_ptr<int> shown = std::make_shared<int>(0);
    std::shared_ptr<int> finished = std::make_shared<int>(0);

    explicit Tally(BaseMiniGame& minigame) {
        minigame.OnMinigameShown += Unowned([shown = shown](BaseMiniGame&) { ++*shown; });
        minigame.OnMinigameFinished += Unowned([finished = finished](BaseMiniGame&, bool) { ++*finished; });
    }
};

struct EarlyPress {
    int row;
    std::string button;
    std::string minigame;
};

class GameRoomEarlyPress : public testing::TestWithParam<EarlyPress> {};

// A press during the opening voice opens the toy at once, and the voice's end does not open it again.
TEST_P(GameRoomEarlyPress, OpensTheToyOnce) {
    const auto& [row, button, path] = GetParam();
    Playroom game({.framesPerSecond = 20});
    game.Begin(row);
    game.WaitForScene("GameRoom");
    auto& minigame = game.Find(path).Get<BaseMiniGame>();
    const Tally tally(minigame);
    game.player.PlayUntil([&] { return minigame.EnabledState; }, "its turn");
    game.Tap(button);
    game.player.PlayUntil([&] { return !minigame.EnabledState; }, "the end of its turn");
    EXPECT_EQ(*tally.shown, 1);
    EXPECT_EQ(*tally.finished, 1);
    game.player.PlayToEnd();
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomEarlyPress,
                         testing::Values(EarlyPress{0, "BtnTopRattle", "Rattles"},
                                         EarlyPress{0, "BtnTopSharmanka", "MusicBox"},
                                         EarlyPress{1, "BtnTopClothes", "Wardrobe"},
                                         EarlyPress{4, "BtnTopAll", "Tower"}, EarlyPress{9, "BtnTopBox", "GiftBox/Box"},
                                         EarlyPress{6, "BtnTopAll", "Pyramid"}, EarlyPress{7, "BtnTopAll", "Puzzle"}),
                         [](const auto& press) {
                             const std::string& path = press.param.minigame;
                             return path.substr(path.rfind('/') + 1);
                         });

TEST(GameRoomMusicBox, TapsDuringTheKickEndTheTurnOnce) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(0);
    game.PlayUpTo("MusicBox");
    const Tally tally(game.Find("MusicBox").Get<BaseMiniGame>());
    const Vec2 box = game.PlaceOf("MusicBox");
    for (int tap = 0; tap < 5; ++tap) game.Tap("MusicBox");
    game.WaitUntil([] { return Playroom::Baby().NameCurrentAnim() == "4_BoxThrow"; }, "the kick");
    for (int tap = 0; tap < 4; ++tap) {
        game.TapAt(box);
        game.Wait(0.3f);
    }
    game.WaitUntil([&] { return *tally.finished > 0; }, "the end of the turn");
    game.Wait(3);
    EXPECT_EQ(*tally.finished, 1);
    EXPECT_FALSE(Playroom::Music().IsMuted());
    // The box stopped only its own tweens: the room's balloons sway on.
    const float sway = game.Find("Balloons/Red").transform().LocalRotation();
    game.Wait(0.5f);
    EXPECT_NE(game.Find("Balloons/Red").transform().LocalRotation(), sway);
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

TEST(GameRoomHints, AHintAskedForJustBeforeGoingHomeStaysBehind) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(0);
    game.WaitForTarget("RattlePanel0");
    GameRoomTutorials::ShowTutorial.Raise(true, "RPanelPuzzle");  // It would speak a second later.
    game.GoHome();
    for (int glance = 0; glance < 30; ++glance) {
        game.Wait(0.1f);
        ASSERT_FALSE(game.IsPlaying("tg-65")) << glance;
    }
}

// Left waiting, the baby ends up pleading in a loop; its whine sounds only at every second plea.
TEST(GameRoomBaby, WhinesAtEverySecondPlea) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(0);
    game.WaitForTarget("RattlePanel0");
    game.Wait(100);  // Through both idle sequences.
    auto pleas = std::make_shared<int>(0);
    Playroom::Baby().AnimMollo().OnClipEvent += Unowned([pleas](const TrackEntry&, const std::string& name) {
        if (name == "whine_sound") ++*pleas;
    });
    int whines = 0;
    bool wasWhining = false;
    for (int glance = 0; glance < 200; ++glance) {
        game.Wait(0.1f);
        const bool isWhining = game.IsPlaying("whine_sound");
        if (isWhining && !wasWhining) ++whines;
        wasWhining = isWhining;
    }
    EXPECT_GE(*pleas, 4);
    EXPECT_NEAR(whines, *pleas / 2.0, 0.5);
}

TEST(GameRoomMusicBox, WithoutATapTheBabyKicksItAfterTwentySeconds) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(0);
    game.PlayUpTo("MusicBox");
    game.Wait(19);
    EXPECT_TRUE(game.IsActive("MusicBox"));
    EXPECT_EQ(GameRoomController::instance->ProgressSlider().Value(), 0);
    game.WaitUntil([] { return Playroom::Baby().NameCurrentAnim() == "4_BoxThrow"; }, "the kick", 2);
}

TEST(GameRoomRattles, TapsWhileTheBabyShakesAreIgnoredAndTheBarFillsByFifths) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(0);
    game.PlayUpTo("RattlePanel2");
    game.Tap("RattlePanel2");
    game.Tap("RattlePanel4");  // A second choice only changes the rattle.
    const Slider& bar = GameRoomController::instance->ProgressSlider();
    for (int shake = 1; shake <= 4; ++shake) {
        game.Tap("Rattles");
        game.TapAt(game.PlaceOf("Rattles"));
        game.Wait(0.5f);
        EXPECT_NEAR(bar.Value(), 0.2f * static_cast<float>(shake), 0.001f) << shake;
    }
    game.Look("the baby shakes the bear");
    game.Tap("Rattles");
    EXPECT_FALSE(game.IsActive("Progress"));
    game.WaitUntil([] { return Playroom::Baby().NameCurrentAnim() == "4_BeanbagThrow"; }, "the throw");
    game.player.PlayToEnd();
}

// Rattles given by the gift wait at the end of the list, after the ones the child has not been given, as other lists
// keep them; the list is set up to sort itself and then sorted again once filled, which must not undo the first.
TEST(GameRoomRattles, GiftedRattlesWaitAtTheEndOfTheList) {
    Playroom game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    *Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Beanbag) = {true, false, true, false, false};
    game.Begin(0);
    game.PlayUpTo("RattlePanel0");
    game.Look("the rattles");
    std::vector<std::string> order;
    for (const auto& item : game.Find("RattlePanel0").parent()->Children()) order.push_back(item->name());
    EXPECT_EQ(order, (std::vector<std::string>{"RattlePanel0", "RattlePanel1", "RattlePanel3", "RattlePanel4",
                                               "RattlePanel2"}));
}

// The voice praises each shake in the campaign; in free play the child shakes the rattle in peace.
TEST(GameRoomRattles, InFreePlayTheShakesAreNotPraised) {
    constexpr float kAfterTheShake = 2.6f;
    Playroom game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    Progress::game().typeGame = TypeGame::Random;
    game.Begin(0);
    game.PlayUpTo("RattlePanel2");
    game.Tap("RattlePanel2");
    for (int shake = 1; shake <= 4; ++shake) {
        game.Tap("Rattles");
        game.Wait(kAfterTheShake);
        EXPECT_FALSE(game.IsPlaying("tg-59") || game.IsPlaying("tg-58")) << shake;
    }
}

TEST(GameRoomVisit, ASecondFingerAndAPauseLeaveNothingStuck) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(5, "Panda");
    game.WaitForTarget("RattlePanel0");
    game.Down(game.PlaceOf("Baby/Panda") + Vec2(0, -100), 1);
    game.PlayUpTo("MusicBox");
    game.Pause();
    game.Wait(3);
    game.Resume();
    game.PlayUpTo("Shelf1_0");
    game.Pause();
    game.Wait(2);
    game.Resume();
    game.Up(1);
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

}  // namespace
}  // namespace nursery::gameroom
