#include "engine/storage/preferences.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "tests/playthroughs/older_hub/hub_visit.h"

namespace nursery::hub {
namespace {

/// The next visit of the hub sees a finished task that is the third.
void FinishThirdTask(Game& game) {
    Progress::game().quantityCompletedTasks = 2;
    FinishTaskOf(BabiesWithTask().front());
    Visit(game);
}

std::string Repeated(const std::string& item, int times) {
    std::string items;
    for (int each = 0; each < times; ++each) items += item;
    return items;
}

// A group whose list the data misses, or lists short, would fail only on the visit whose draw lands on it; and a
// picture whose sheet neither the hub loads nor the gift fetches would be sent as it first shows, in a long frame.
TEST(OlderHubGift, HasAPictureThatItFetchesForEveryItemOfEveryGroup) {
    Game game(Older());
    Visit(game);
    const BonusesGoodsPanel& gift = *BonusesGoodsPanel::instance;
    for (std::size_t group = 0; group < kGoodsGroups.size(); ++group) {
        EXPECT_EQ(gift.lists.at(group).size(), kGoodsGroups[group].count) << kGiftPictureLists[group];
        for (const Sprite& picture : gift.lists.at(group)) {
            EXPECT_EQ(std::ranges::count(gift.pictures->textures, picture.GetTexture()), 1)
                << kGiftPictureLists[group] << " " << picture.Name();
        }
    }
}

TEST(OlderHubGift, WithEverythingGivenItOpensEmptyOnceAndNeverAgain) {
    Game game(Older());
    Visit(game);
    for (auto& group : Progress::prices().groups) group.unlocked.assign(group.unlocked.size(), true);
    FinishThirdTask(game);
    ASSERT_TRUE(IsGiftShown(game));
    game.Look("nothing left to give");
    EXPECT_FALSE(game.IsActive("Gift/Panel/Box/Picture") &&
                 game.Find("Gift/Panel/Box/Picture").Get<Image>().IsEnabled());
    EXPECT_TRUE(BonusesGoodsPanel::IsOccupancyBonusArrayFull());
    // The babies' buttons come back at once, under the open panel, which waits for the tick.
    EXPECT_TRUE(game.Find(ButtonOf(BabiesWithTask().front())).IsActiveSelf());
    game.Tap("Gift/Panel/Box/Ok");

    FinishThirdTask(game);
    EXPECT_FALSE(IsGiftShown(game));
}

TEST(OlderHubGift, GivesOnlyTheItemsOfEachGroupWhateverTheStoredFlags) {
    Game game(Older());
    Visit(game);
    // A short list of bibs, and a list of mobiles longer than the four that there are, all given.
    Progress::Save();
    Preferences::SetString("Progress+Prices+p_prices",
                           "<Prices><is_BibsUnlocked><boolean>true</boolean></is_BibsUnlocked><is_MobilesUnlocked>" +
                               Repeated("<boolean>true</boolean>", 10) + "</is_MobilesUnlocked></Prices>");
    Progress::instance().object().Destroy();
    game.Wait(0.1f);
    EXPECT_EQ(Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Bib)->size(), 9U);

    for (int gift = 0; gift < 6; ++gift) {
        FinishThirdTask(game);
        ASSERT_TRUE(IsGiftShown(game)) << gift;
        game.Tap("Gift/Panel/Box/Ok");
    }
    const std::vector<bool>& mobiles = *Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Mobile);
    EXPECT_EQ(mobiles.size(), 10U);
    EXPECT_EQ(std::ranges::count(mobiles, false), 0);
}

}  // namespace
}  // namespace nursery::hub
