#include <set>

#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/older_hub/hub_visit.h"
#include "tests/support/load_watch.h"

namespace nursery::hub {
namespace {

constexpr char kGift[] = "Gift/Panel";
constexpr char kPause[] = "PausePanel/Dialog";

/// The hub drawn as the window draws it, giving a costume at the visit that follows: the costumes' sheet, which the
/// hub does not load, comes a few frames after the scene. A slow machine may take longer for it than the screen takes
/// to clear; here the screen clears at once, so that the child can touch the hub while the gift waits for its picture.
class OlderHubGiftWait : public testing::Test {
protected:
    OlderHubGiftWait() : game(Older({.framesPerSecond = 20})) {
        Visit(game);
        std::vector<int>& occupancy = Progress::game().OccupancyBonusArrays;
        for (std::size_t group = 0; group < kGoodsGroups.size(); ++group) {
            occupancy.at(group) = group == static_cast<std::size_t>(GroupToys::Costumes) ? 0 : 1;
        }
        Progress::game().quantityCompletedTasks = 2;
        FinishTaskOf(BabiesWithTask().front());
    }

    /// Comes into the hub, and draws until it has loaded.
    void ArriveWhileTheGiftWaits() {
        bool hasLoaded = false;
        const LoadWatch watch([&hasLoaded](const Scene& scene) { hasLoaded |= scene.name() == kOlderHub; });
        SceneLoader::SwitchToScene(kOlderHub)->FadeOutDuration(0);
        for (float waited = 0; !hasLoaded && waited < Game::kPatience; waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
        }
        ASSERT_TRUE(hasLoaded) << "the hub never loaded";
        ASSERT_FALSE(game.IsActive(kGift)) << "it came with the scene";
        ASSERT_TRUE(BonusesGoodsPanel::instance->pictures->IsHeld()) << "it gave no costume";
    }

    /// Pauses by the button, before the gift has opened.
    void PauseWhileTheGiftWaits() {
        TapAsDrawn(game, "Hud/Pause");
        ASSERT_TRUE(game.IsActive(kPause));
        ASSERT_FALSE(game.IsActive(kGift)) << "the sheet came before the pause could be pressed";
    }

    void BenchUntilTheGiftOpens() {
        for (float waited = 0; !game.IsActive(kGift) && waited < WardrobePictures::kMostWait;
             waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
        }
        ASSERT_TRUE(game.IsActive(kGift));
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
    PauseWhileTheGiftWaits();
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
    EXPECT_FALSE(game.IsActive(kGift));
    EXPECT_TRUE(game.IsTarget(ButtonOf(BabiesWithTask().front())));
}

// The same with a second pause: resumed while the gift still waits, and paused again by the back key once it is open.
TEST_F(OlderHubGiftWait, PausedTwiceTheBabiesStayOffUntilOk) {
    ArriveWhileTheGiftWaits();
    PauseWhileTheGiftWaits();
    TapAsDrawn(game, "Resume");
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

struct Leaving {
    /// What the child presses, in turn, while the gift waits.
    std::vector<std::string> presses;
    std::string scene;
};

class OlderHubGiftLeft : public OlderHubGiftWait, public testing::WithParamInterface<Leaving> {};

// Left while the gift waits, by the hub's own button or by the pause dialog's, the costumes' sheet goes with the hub.
TEST_P(OlderHubGiftLeft, WhileItWaitsItsPictureGoesWithTheHub) {
    ArriveWhileTheGiftWaits();
    for (const std::string& press : GetParam().presses) TapAsDrawn(game, press);
    game.WaitForScene(GetParam().scene);
    game.Bench(1);
    const auto& costumes = Content::GetArt("sheets/clothes_costumes")->textures;
    EXPECT_TRUE(std::ranges::none_of(costumes, [](const auto& texture) { return texture->IsPrepared(); }));
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubGiftLeft,
                         testing::Values(Leaving{{"Hud/Home"}, "MainMenu"},
                                         Leaving{{"Hud/Pause", "PausePanel/Dialog/Home"}, "MainMenu"}));

}  // namespace
}  // namespace nursery::hub
