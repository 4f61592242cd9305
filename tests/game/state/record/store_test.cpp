#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "game/state/record/progress.h"
#include "game/state/record/store/stored_fields.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kGameKey[] = "Progress+Game+p_game";
constexpr char kTutorialKey[] = "Progress+Tutorial+p_tutorial";
constexpr char kMolloKey[] = "Progress+Mollo+p_mollo";
constexpr char kPricesKey[] = "Progress+Prices+p_prices";

class Store : public testing::Test {
protected:
    Store() { Preferences::Open(_folder.Path()); }

    /// Forgets all that is not on the disk, as a killed game does.
    void Restart() {
        Progress::instance().object().Destroy();
        RunFrames();
        Preferences::Open(_folder.Path());
    }

    TemporaryFolder _folder;
};

TEST_F(Store, WritesTheAgreedShape) {
    Progress::game().MolloStanBedRoom = MolloStan::Сradle;
    Progress::game().IndicatorSatiety = 0.25f;
    Progress::game().savedSteps[Babyes::Kitty] = {4, 5, 6};
    EXPECT_FALSE(Preferences::HasKey(kGameKey)) << "nothing is written before a save point";
    Progress::Save();

    const std::string game = Preferences::GetString(kGameKey);
    EXPECT_THAT(game, HasSubstr("<Game><CurentCampaignStep>0</CurentCampaignStep>"));
    EXPECT_THAT(game, HasSubstr("<MolloStanBedRoom>Сradle</MolloStanBedRoom><Bedcover>0</Bedcover><BibName>1</BibName>"
                                "<IndicatorSatiety>0.25</IndicatorSatiety><ISResetProgres>false</ISResetProgres>"));
    EXPECT_THAT(game, HasSubstr("<Score_Global>50</Score_Global>"));
    EXPECT_THAT(game, HasSubstr("<_degreeCryingGiraffe>40</_degreeCryingGiraffe>"));
    EXPECT_THAT(game,
                HasSubstr("<savedStepsKitty><int>4</int><int>5</int><int>6</int></savedStepsKitty><savedStepsTiba>"));
    EXPECT_THAT(game, Not(HasSubstr("NextEvent")));
    EXPECT_THAT(Preferences::GetString(kMolloKey), HasSubstr("<Mollo><OnClothes>false</OnClothes><Tail>Tail2</Tail>"
                                                             "<BClothes>PondFolk/Tiba/diapers3</BClothes></Mollo>"));
    EXPECT_THAT(
        Preferences::GetString(kPricesKey),
        HasSubstr("<sequence_PuzzlesArray><int>0</int><int>1</int><int>2</int><int>4</int></sequence_PuzzlesArray>"));
    EXPECT_THAT(Preferences::GetString(kPricesKey), HasSubstr("<is_BlanketUnlocked><boolean>true</boolean>"));
}

TEST_F(Store, EveryKindOfFieldComesBackButNotTheResumePoint) {
    using namespace std::chrono;
    GameRecord& game = Progress::game();
    game.IndicatorVivacity = 0.1f;
    game.BibName = "<a & b>";
    game.ChoosedBabyes = Babyes::Giraffe;
    game.eventNotifs = {{.NameNotif = "Eat", .DateEnd = local_days(2024y / 2 / 29) + 23h + 59s, .NameIcon = "icon_5"},
                        {}};
    game.NextEvent = game.eventNotifs[0];
    Progress::tutorial().IsCradleSound = true;
    Progress::mollo().HClothes = "Crown";
    Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Hats)->push_back(true);
    const auto saved = std::tuple(game, Progress::tutorial(), Progress::mollo(), Progress::prices());
    game.SetLastMinigameIndexByType(Babyes::Giraffe, 3);

    Application::Quit();
    Restart();

    EXPECT_TRUE(saved == std::tuple(Progress::game(), Progress::tutorial(), Progress::mollo(), Progress::prices()));
}

TEST_F(Store, SavesAfterASceneLoadAndOnPauseAndResumeButNotBetween) {
    SceneManager::Register({.name = "Elsewhere"});
    const std::function<void()> savePoints[]{[] { SceneManager::LoadNow("Elsewhere"); },
                                             [] { Application::SetPaused(true); },
                                             [] { Application::SetPaused(false); }};
    int coins = 100;
    for (const auto& savePoint : savePoints) {
        Progress::game().Score_Global = ++coins;
        savePoint();
        Progress::game().Score_Global = 0;
        Restart();
        EXPECT_EQ(Progress::game().Score_Global, coins);
    }
}

TEST_F(Store, ADamagedRecordCostsOnlyItself) {
    const std::string damages[]{
        "",
        "<Game><Score_Global>70</Score_Glo",
        "\xff\xfe\x01 garbage",
        "<Mollo><Score_Global>70</Score_Global></Mollo>",
        "<Game><Bedcover>3</Bedcover><Score_Global>many</Score_Global></Game>",
        "<Game><Score_Global>99999999999</Score_Global></Game>",
        "<Game><IndicatorSatiety>nan</IndicatorSatiety></Game>",
        "<Game><ChoosedBabyes>17</ChoosedBabyes></Game>",
        "<Game><newDay>perhaps</newDay></Game>",
        "<Game><Tasks>7</Tasks></Game>",
        "<Game><NextEvent><DateEnd>2023-02-29T10:00:00</DateEnd></NextEvent></Game>",
    };
    Preferences::SetString(kTutorialKey, "<Tutorial><IsBibSound>true</IsBibSound></Tutorial>");
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        Preferences::SetString(kGameKey, damage);
        const ExpectedLog complaint(kGameKey);
        EXPECT_TRUE(Progress::game() == GameRecord());
        EXPECT_TRUE(Progress::tutorial().IsBibSound);
        Restart();
    }
}

TEST_F(Store, ShortListsArePaddedWithTheirDefaults) {
    Preferences::SetString(kGameKey, "<Game><ChildTaskControl/><savedStepsPanda><int>5</int></savedStepsPanda></Game>");
    Preferences::SetString(kPricesKey, "<Prices><prc_MobilesArray><int>7</int></prc_MobilesArray></Prices>");

    EXPECT_EQ(Progress::game().ChildTaskControl.size(), 6u);
    EXPECT_THAT(Progress::game().savedSteps[Babyes::Panda], ElementsAre(5, 0, 0));
    EXPECT_THAT(*Progress::prices().GetGroupProductsPricesByType(GameProductType::Mobile), ElementsAre(7, 20, 20, 20));
    EXPECT_EQ(Progress::game().Score_Global, 50);
}

TEST_F(Store, AResetLeavesOnlyItsMark) {
    Progress::game().Score_Global = 90;
    Progress::Save();
    Preferences::SetString("Kitty", "a need");

    Progress::ResetProgress();
    EXPECT_EQ(Progress::game().Score_Global, 50);
    Restart();

    EXPECT_EQ(Progress::game().Score_Global, 50);
    EXPECT_FALSE(Preferences::HasKey("Kitty"));
    EXPECT_EQ(Preferences::GetInt("Hate"), 1);
}

/// A store whose one field is an array, which keeps the length that it is built with.
class Shelf final : public ProgressBase<Shelf> {
public:
    static constexpr char kKey[] = "Shelf+p_jars";
    std::vector<int> p_jars{1, 2, 3};

private:
    std::vector<StoredField> Fields() override { return {StoredArray("p_jars", kKey, p_jars)}; }
};

TEST_F(Store, AnArrayKeepsItsLengthWhateverWasStored) {
    const std::pair<const char*, std::vector<int>> stored[]{
        {"<ArrayOfInt><int>7</int><int>8</int><int>9</int><int>10</int></ArrayOfInt>", {7, 8, 9}},
        {"<ArrayOfInt><int>7</int></ArrayOfInt>", {7, 2, 3}},
        {nullptr, {0, 0, 0}},
    };
    for (const auto& [text, loaded] : stored) {
        SCOPED_TRACE(text ? text : "nothing stored");
        if (text) Preferences::SetString(Shelf::kKey, text);
        EXPECT_EQ(Shelf::instance().p_jars, loaded);
        Shelf::instance().object().Destroy();
        RunFrames();
        Preferences::DeleteKey(Shelf::kKey);
    }

    const ExpectedLog complaint(Shelf::kKey);
    Preferences::SetString(Shelf::kKey, "<ArrayOfBoolean><boolean>true</boolean></ArrayOfBoolean>");
    EXPECT_EQ(Shelf::instance().p_jars, std::vector<int>(3));
    Shelf::instance().p_jars = {4, 5, 6};
    Shelf::Save();
    EXPECT_THAT(Preferences::GetString(Shelf::kKey),
                HasSubstr("<ArrayOfInt><int>4</int><int>5</int><int>6</int></ArrayOfInt>"));
}

}  // namespace
}  // namespace nursery
