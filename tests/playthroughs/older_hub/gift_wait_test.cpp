#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/older_hub/hub_visit.h"
#include "tests/support/load_watch.h"

namespace nursery::hub {
namespace {

constexpr char kGift[] = "Gift/Panel";
constexpr char kPause[] = "PausePanel/Dialog";

/// Only the costumes have anything left to give, and the next visit of the hub sees a third finished task.
void GiveACostumeAtTheNextVisit() {
    std::vector<int>& occupancy = Progress::game().OccupancyBonusArrays;
    for (std::size_t group = 0; group < kGoodsGroups.size(); ++group) {
        occupancy.at(group) = group == static_cast<std::size_t>(GroupToys::Costumes) ? 0 : 1;
    }
    Progress::game().quantityCompletedTasks = 2;
    FinishTaskOf(BabiesWithTask().front());
}

/// Draws frame after frame, as the window draws them, until the hub asked for has loaded and the screen begins to
/// clear; tells whether it has.
bool BenchUntilTheHubComesUp(Game& game) {
    bool hasLoaded = false;
    const LoadWatch watch([&hasLoaded](const Scene& scene) { hasLoaded |= scene.name() == kOlderHub; });
    const auto hasComeUp = [&hasLoaded] { return hasLoaded && !SceneLoader::IsLoadingLevel(); };
    for (float waited = 0; !hasComeUp() && waited < Game::kPatience; waited += game.FrameSeconds()) {
        game.Bench(game.FrameSeconds());
    }
    return hasComeUp();
}

/// The hub drawn as the window draws it, giving a costume at the visit that follows: the costumes' sheet, which the
/// hub does not load, comes a few frames after the scene. A slow machine may take longer for it than the scene change
/// waits for it in the dark; here the change does not wait, and the screen clears at once, so that the child can touch
/// the hub while the gift waits for its picture.
class OlderHubGiftWait : public testing::Test {
protected:
    OlderHubGiftWait() : game(Older({.framesPerSecond = 20})) {
        Visit(game);
        GiveACostumeAtTheNextVisit();
    }

    /// Comes into the hub, and draws until the screen begins to clear.
    void ArriveWhileTheGiftWaits() {
        SceneLoader::SwitchToScene(kOlderHub)->AwaitingDuration(0).FadeOutDuration(0);
        ASSERT_TRUE(BenchUntilTheHubComesUp(game)) << "the hub never came up";
        ASSERT_FALSE(IsGiftShown(game)) << "it came with the scene";
        ASSERT_TRUE(BonusesGoodsPanel::instance->pictures->IsHeld()) << "it gave no costume";
    }

    /// Taps each in turn while the gift waits, as on a machine slower than the taps: meanwhile the keeper of its
    /// pictures is held still, so that the sheet cannot come first.
    void TapWhileTheGiftWaits(const std::vector<std::string>& presses) {
        TexturesNearView& keeper = *BonusesGoodsPanel::instance->pictures;
        keeper.SetEnabled(false);
        for (const std::string& press : presses) TapAsDrawn(game, press);
        keeper.SetEnabled(true);
        ASSERT_FALSE(IsGiftShown(game));
    }

    void BenchUntilTheGiftOpens() {
        for (float waited = 0; !IsGiftShown(game) && waited < WardrobePictures::kMostWait;
             waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
        }
        ASSERT_TRUE(IsGiftShown(game));
    }

    /// Draws that long, and tells whether any baby's button showed in any frame of it. Notes what it heard.
    bool BenchNotingButtons(float seconds) {
        bool hasShown = false;
        heard.clear();
        for (float waited = 0; waited < seconds; waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
            for (int slot = 0; slot < kBabyCount; ++slot) hasShown |= game.IsActive(ButtonOf(slot));
            for (const std::string& sound : Audio::PlayingNames()) heard.insert(sound);
        }
        return hasShown;
    }

    Game game;
    std::set<std::string> heard;
};

// Paused while the gift waits for its picture, the gift opens under the pause dialog; once resumed it shows, and the
// babies' buttons stay off under it until OK, as when nothing paused it.
TEST_F(OlderHubGiftWait, PausedBeforeItOpensTheBabiesStayOffUntilOk) {
    ArriveWhileTheGiftWaits();
    TapWhileTheGiftWaits({"Hud/Pause"});
    ASSERT_TRUE(game.IsActive(kPause));
    BenchUntilTheGiftOpens();
    EXPECT_FALSE(BenchNotingButtons(1));
    game.Look("the gift opened under the pause");
    EXPECT_EQ(heard.count("tadam6"), 0U) << "it played its fanfare under the pause";

    TapAsDrawn(game, "Resume");
    EXPECT_FALSE(BenchNotingButtons(3)) << "a baby's button came back under the gift";
    game.Look("the gift once resumed");
    EXPECT_EQ(heard.count("tadam6"), 1U) << "no fanfare once resumed";
    EXPECT_TRUE(game.Find("Gift/Panel/Box/Picture").Get<Image>().IsEnabled());

    TapAsDrawn(game, "Gift/Panel/Box/Ok");
    game.Bench(1);
    EXPECT_FALSE(IsGiftShown(game));
    EXPECT_TRUE(game.IsTarget(ButtonOf(BabiesWithTask().front())));
}

// The same with a second pause: resumed while the gift still waits, and paused again by the back key once it is open.
TEST_F(OlderHubGiftWait, PausedTwiceTheBabiesStayOffUntilOk) {
    ArriveWhileTheGiftWaits();
    TapWhileTheGiftWaits({"Hud/Pause", "Resume"});
    BenchUntilTheGiftOpens();
    EXPECT_FALSE(BenchNotingButtons(1));

    game.Back();
    game.Bench(1);
    ASSERT_TRUE(game.IsActive(kPause));
    game.Back();
    EXPECT_FALSE(BenchNotingButtons(2)) << "a baby's button came back under the gift";

    TapAsDrawn(game, "Gift/Panel/Box/Ok");
    game.Bench(1);
    EXPECT_TRUE(game.IsTarget(ButtonOf(BabiesWithTask().front())));
}

class OlderHubGiftArrival : public testing::TestWithParam<IVec2> {};

// However long the costumes' sheet takes, the child does not see the hub without the gift: the screen clears only
// once the gift has opened on its picture and begun to scale in, so that it is there as the hub comes up.
TEST_P(OlderHubGiftArrival, TheScreenClearsOnlyOnceTheGiftHasBegunToOpen) {
    Game game(Older({.size = GetParam(), .framesPerSecond = 20}));
    Visit(game);
    GiveACostumeAtTheNextVisit();
    // The sheet takes longer than the screen takes to clear, which here it does at once.
    SceneLoader::SwitchToScene(kOlderHub)->FadeOutDuration(0);
    ASSERT_TRUE(BenchUntilTheHubComesUp(game)) << "the hub never came up";
    game.Look("the hub as it comes up");
    ASSERT_TRUE(IsGiftShown(game)) << "the hub showed without its gift";
    EXPECT_EQ(game.Find(kGift).Get<Animator>().CurrentState(), "ToScale") << "it showed at rest, at its full size";
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubGiftArrival, testing::Values(IVec2(1280, 720), IVec2(2520, 1080)));

struct Leaving {
    /// What the child presses, in turn, while the gift waits.
    std::vector<std::string> presses;
    std::string scene;
};

class OlderHubGiftLeft : public OlderHubGiftWait, public testing::WithParamInterface<Leaving> {};

// Left while the gift waits, by the hub's own button or by the pause dialog's, the costumes' sheet goes with the hub.
TEST_P(OlderHubGiftLeft, WhileItWaitsItsPictureGoesWithTheHub) {
    ArriveWhileTheGiftWaits();
    TapWhileTheGiftWaits(GetParam().presses);
    EXPECT_FALSE(HappensAsTheSceneIsLeft(game, [this] { return IsGiftShown(game) || game.IsPlaying("tadam6"); }))
        << "the gift opened as the hub was left";
    game.WaitForScene(GetParam().scene);
    game.Bench(1);
    const char* const costumes[]{"sheets/clothes_costumes"};
    EXPECT_FALSE(IsAnyPrepared(costumes));
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubGiftLeft,
                         testing::Values(Leaving{{"Hud/Home"}, "MainMenu"},
                                         Leaving{{"Hud/Pause", "PausePanel/Dialog/Home"}, "MainMenu"}));

}  // namespace
}  // namespace nursery::hub
