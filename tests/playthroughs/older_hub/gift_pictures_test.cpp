#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "game/hub/older/older_hub_scene.h"
#include "game/state/rattles/rattle_minigame_person.h"
#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/older_hub/hub_visit.h"
#include "tests/support/load_watch.h"

namespace nursery::hub {
namespace {

struct GiftCase {
    GroupToys group;
    /// Of the sheets that only the gift draws from, what is in memory while it shows.
    std::string held;
    IVec2 size;
};

class OlderHubGiftPictures : public testing::TestWithParam<GiftCase> {};

// Drawn as the window draws it, the hub loads without the sheets that only its gift draws from. A good given comes as
// it is drawn, its sheet alone, and the panel opens on it whole a few frames on; once the gift has closed, it goes.
TEST_P(OlderHubGiftPictures, OnlyTheSheetOfTheGoodGivenComesAndGoesOnceTheGiftHasClosed) {
    const GiftCase& given = GetParam();
    Game game(Older({.size = given.size, .framesPerSecond = 20}));
    Visit(game);
    // Only that group has anything left to give, and the next visit sees a third finished task.
    std::vector<int>& occupancy = Progress::game().OccupancyBonusArrays;
    for (std::size_t group = 0; group < kGoodsGroups.size(); ++group) {
        occupancy.at(group) = group == static_cast<std::size_t>(given.group) ? 0 : 1;
    }
    Progress::game().quantityCompletedTasks = 2;
    FinishTaskOf(BabiesWithTask().front());

    // Watched from before the hub starts, which is when it gives.
    WardrobePictures* pictures = nullptr;
    std::string heldAsItLoads;
    {
        const LoadWatch watch([&](Scene& scene) {
            if (pictures || scene.name() != kOlderHub) return;
            pictures = &WardrobePictures::Watch(scene["Camera"], scene["Hud/Gift/Panel"], kGiftSheets);
            heldAsItLoads = pictures->Held();
        });
        probe::Open(kOlderHub);
        for (float waited = 0; !pictures && waited < WardrobePictures::kMostWait; waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
        }
    }
    ASSERT_NE(pictures, nullptr) << "the hub never loaded";
    EXPECT_EQ(heldAsItLoads, "") << "loaded with the hub";

    ASSERT_TRUE(pictures->BenchUntilOpen(game, WardrobePictures::kMostWait));
    game.Bench(2);
    game.Look("the gift");
    EXPECT_GT(pictures->framesOpen, 1);
    EXPECT_TRUE(game.Find("Gift/Panel/Box/Picture").Get<Image>().IsEnabled());
    EXPECT_EQ(pictures->Held(), given.held);

    TapAsDrawn(game, "Gift/Panel/Box/Ok");
    game.Bench(1);
    EXPECT_FALSE(IsGiftShown(game));
    EXPECT_EQ(pictures->Held(), "") << "kept once the gift has closed";
    EXPECT_THAT(pictures->late, testing::IsEmpty());
}

bool AreAllPrepared(const char* sheet) {
    return std::ranges::all_of(Content::GetArt(sheet)->textures,
                               [](const auto& texture) { return texture->IsPrepared(); });
}

// The menu loads the rattles' sheet, of which the gift gives beanbags: while the hub fades out, its keeper leaves the
// menu's copy alone, and the menu has its rattle when it first draws it.
TEST(OlderHubGiftPictures, LeftForTheMenuItLeavesTheMenuItsRattles) {
    Game game(Older({.framesPerSecond = 20}));
    Visit(game);
    game.Bench(1);
    bool isLoadedWithTheMenu = false;
    {
        const LoadWatch watch([&](const Scene& scene) {
            if (scene.name() == "MainMenu") isLoadedWithTheMenu = AreAllPrepared(kRattleSheet);
        });
        TapAsDrawn(game, "Hud/Home");
        for (float waited = 0; probe::IsLoading() && waited < Game::kPatience; waited += game.FrameSeconds()) {
            game.Bench(game.FrameSeconds());
        }
    }
    game.Bench(1);
    EXPECT_TRUE(isLoadedWithTheMenu);
    EXPECT_TRUE(AreAllPrepared(kRattleSheet));
}

std::string CaseName(const testing::TestParamInfo<GiftCase>& info) {
    const std::string sheet = info.param.held.substr(info.param.held.find('/') + 1);
    return sheet + "_" + std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
}

// The costumes' sheet is the largest, and takes a frame of its own to make room for; the bath toys' is among the
// smallest.
INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubGiftPictures,
                         testing::Values(GiftCase{GroupToys::Costumes, "sheets/clothes_costumes", {1024, 768}},
                                         GiftCase{GroupToys::Costumes, "sheets/clothes_costumes", {1280, 720}},
                                         GiftCase{GroupToys::Costumes, "sheets/clothes_costumes", {2520, 1080}},
                                         GiftCase{GroupToys::Glasses, "sheets/clothes_glasses", {1280, 720}},
                                         GiftCase{GroupToys::Bibs, "sheets/bibs", {1280, 720}},
                                         GiftCase{GroupToys::Juices, "sheets/ingredients", {1024, 768}},
                                         GiftCase{GroupToys::BathToys, "sheets/bath", {2520, 1080}}),
                         CaseName);

}  // namespace
}  // namespace nursery::hub
