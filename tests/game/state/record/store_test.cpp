/*
 * These tests pin the text that the progress records leave in Preferences, and what comes back
 * from it. A test fills or plants a record, reaches a save point or writes XML under a key, and
 * then reads through Progress as a freshly started game would. The records load from Preferences
 * when they are built, so planted text has to be there before Progress is first asked for them.
 * The tests with Shelf do the same for a store whose single field is a plain array.
 */
#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "game/state/record/progress.h"
#include "game/state/record/store/stored_fields.h"
#include "game/state/record/store/xml_element.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each record lies under a key of its own, so a test can plant or damage one and leave its
// neighbours alone.
constexpr char kGameKey[] = "Progress+Game+p_game";
constexpr char kTutorialKey[] = "Progress+Tutorial+p_tutorial";
constexpr char kMolloKey[] = "Progress+Mollo+p_mollo";
constexpr char kPricesKey[] = "Progress+Prices+p_prices";

// Gives each test an empty folder for its Preferences. The folder is a member, so it is built
// before the constructor's body opens it.
class Store : public testing::Test {
protected:
    Store() { Preferences::Open(_folder.Path()); }

    /// Forgets all that is not on the disk, as a killed game does.
    void Restart() {
        // The frames run between the destruction and the reopening, so the old object is gone
        // before anything reads again. Reopening the same folder then brings back what reached the
        // disk and nothing else. References taken from Progress before this call must not be used
        // after it.
        Progress::instance().object().Destroy();
        RunFrames();
        Preferences::Open(_folder.Path());
    }

    TemporaryFolder _folder;
};

TEST_F(Store, WritesTheAgreedShape) {
    // The first letter of this enumerator, and of the text expected for it below, is a Cyrillic Es
    // and not a Latin C. Typed anew in Latin letters, the word matches neither the enumerator nor
    // the saves.
    Progress::game().MolloStanBedRoom = MolloStan::Сradle;
    Progress::game().IndicatorSatiety = 0.25f;
    Progress::game().savedSteps[Babyes::Kitty] = {4, 5, 6};
    EXPECT_FALSE(Preferences::HasKey(kGameKey)) << "nothing is written before a save point";
    Progress::Save();

    const std::string game = Preferences::GetString(kGameKey);
    // The expected pieces span neighbouring elements on purpose: they check the order and the
    // absence of white space along with the values. Bedcover and BibName are not set here, so
    // their defaults are written too. The value 0.25 has an exact binary form and therefore a
    // short, certain text.
    EXPECT_THAT(game, HasSubstr("<Game><CurentCampaignStep>0</CurentCampaignStep>"));
    EXPECT_THAT(game, HasSubstr("<MolloStanBedRoom>Сradle</MolloStanBedRoom><Bedcover>0</Bedcover><BibName>1</BibName>"
                                "<IndicatorSatiety>0.25</IndicatorSatiety><ISResetProgres>false</ISResetProgres>"));
    EXPECT_THAT(game, HasSubstr("<Score_Global>50</Score_Global>"));
    EXPECT_THAT(game, HasSubstr("<_degreeCryingGiraffe>40</_degreeCryingGiraffe>"));
    // The steps are set by baby in one member but written as one element for each baby, with
    // Kitty's directly before Tiba's.
    EXPECT_THAT(game,
                HasSubstr("<savedStepsKitty><int>4</int><int>5</int><int>6</int></savedStepsKitty><savedStepsTiba>"));
    // A member without a value leaves no element at all, not an empty one. The same shows in
    // Mollo's record below, where Tail follows OnClothes directly because the clothes between them
    // are unset.
    EXPECT_THAT(game, Not(HasSubstr("NextEvent")));
    EXPECT_THAT(Preferences::GetString(kMolloKey), HasSubstr("<Mollo><OnClothes>false</OnClothes><Tail>Tail2</Tail>"
                                                             "<BClothes>PondFolk/Tiba/diapers3</BClothes></Mollo>"));
    // The default sequence goes from 2 to 4, so these numbers can't be rebuilt by counting the
    // entries.
    EXPECT_THAT(
        Preferences::GetString(kPricesKey),
        HasSubstr("<sequence_PuzzlesArray><int>0</int><int>1</int><int>2</int><int>4</int></sequence_PuzzlesArray>"));
    EXPECT_THAT(Preferences::GetString(kPricesKey), HasSubstr("<is_BlanketUnlocked><boolean>true</boolean>"));
}

/// The names of the top elements of a stored record, in their order.
std::vector<std::string> ElementNames(const char* key) {
    std::vector<std::string> names;
    // Only the direct children of the root are listed, so names nested inside a list or an event
    // are not checked by this.
    for (const XmlElement& child : XmlElement::Parse(Preferences::GetString(key)).children) names.push_back(child.name);
    return names;
}

// Saves written by earlier versions of the game are read by these names and in this order, so a member that is
// renamed or moved loses what players have saved in it.
TEST_F(Store, EveryStoredNameStaysAsSavesKnowIt) {
    // Unset members are left out of the text, so the next event and five of Mollo's clothes get a
    // value here; otherwise their names would be missing below. Tail and BClothes have defaults
    // and need none.
    Progress::game().NextEvent = EventNotif();
    MolloRecord& mollo = Progress::mollo();
    mollo.HClothes = mollo.TClothes = mollo.GClothes = mollo.WeaponL = mollo.Shoes = "Crown";
    Progress::Save();

    // ElementsAre demands the same names, the same order and the same count. A newly stored member
    // therefore fails here until its name is added at its place.
    EXPECT_THAT(
        ElementNames(kGameKey),
        ElementsAre("CurentCampaignStep", "CurentCampaignStepOnScene", "season", "preScene", "CurentScene", "typeGame",
                    "IndicatorVivacity", "MolloStanBedRoom", "Bedcover", "BibName", "IndicatorSatiety",
                    "ISResetProgres", "isActiveAllgame", "isActivePettoro", "eventNotifs", "DateSaveEvent",
                    "seasonPettoro", "NextEvent", "newDay", "ChoosedBabyes", "ChoosedTask", "isWinWithoutBonus",
                    "Score_Global", "Score_Task", "Score_Bonus", "PriceWathcedVideoForGoods", "PriceForTG_To_wake",
                    "PriceForTG_Change_the_diaper", "PriceForTG_Feed_a_bottle", "PriceForTG_To_play",
                    "PriceForTG_Feed_with_pap", "PriceForTG_Preform_swimming", "PriceForTG_Put_to_sleep",
                    "isOnceTaskToWake", "isFirstLaunch", "isChooseMenuMode", "isCompletedSomeOneTask",
                    "quantityCompletedTasks", "Tasks", "QuantityCtrlBabyesArray", "CompletedTaskControlArray",
                    "ChildTaskControl", "ChildOdejalkaControl", "OccupancyBonusArrays", "currentTaskPuppy",
                    "currentTaskKitty", "currentTaskTiba", "currentTaskPanda", "currentTaskGiraffe",
                    "currentTaskUnicorn", "_degreeCryingPuppy", "_degreeCryingKitty", "_degreeCryingTiba",
                    "_degreeCryingPanda", "_degreeCryingGiraffe", "_degreeCryingUnicorn", "savedStepsPuppy",
                    "savedStepsKitty", "savedStepsTiba", "savedStepsPanda", "savedStepsGiraffe", "savedStepsUnicorn",
                    "KitchenMGCounter_Porridge", "KitchenMGCounter_Bottle", "BathsRoomMGCounter", "GameRoomMGCounter",
                    "BedroomMGCounter_Day", "BedroomMGCounter_Night", "_isRandomForArrays_Night",
                    "_isRandomForArrays_Day", "_isRandomForArrays_Porrige", "_isRandomForArrays_Bottle",
                    "_isRandomForArrays_BathRoom", "_isRandomForArrays_GameRoom"));
    EXPECT_THAT(
        ElementNames(kTutorialKey),
        ElementsAre("delayTutorial", "isTutorialsEnable", "IsLampTutorial", "IsNippleButtonTutorial_Night",
                    "IsBlanketButtonTutorial_Night", "IsMobileButtonTutorial_Night", "IsSharmankaButtonTutorial_Night",
                    "IsNippleButtonTutorial_Day", "IsBlanketButtonTutorial_Day", "IsMobileButtonTutorial_Day",
                    "IsSharmankaButtonTutorial_Day", "IsMobilTutorial", "IsTutorialOdialko", "IsTutorialOdialkoPanel",
                    "IsSharmankaTutorial", "IsArrowTutorial", "IsPuzzleTutorial", "IsRattleTutorial",
                    "IsMusicBoxGameroomTutorial", "IsTowerBlockTutorial", "IsTutorialBathShapmoo", "IsTutorialTowel",
                    "IsTutorialPistol", "IsDiapersTutorial", "IsBootleTutorial", "IsBlenderTutorial", "IsPlateTutorial",
                    "IsNipleSound", "IsBibSound", "IsPiramidSound", "IsPlateSound", "IsShowerSound", "IsWashclothSound",
                    "IsCradleSound"));
    EXPECT_THAT(ElementNames(kMolloKey),
                ElementsAre("OnClothes", "HClothes", "TClothes", "GClothes", "WeaponL", "Tail", "Shoes", "BClothes"));

    // Each kind of product takes three elements in a fixed order: its sequence, its prices and its
    // unlocked flags.
    EXPECT_THAT(
        ElementNames(kPricesKey),
        ElementsAre(
            "sequence_BlanketArray", "prc_BlanketArray", "is_BlanketUnlocked", "sequence_NipplesArray",
            "prc_NipplesArray", "is_NipplesUnlocked", "sequence_MobilesArray", "prc_MobilesArray", "is_MobilesUnlocked",
            "sequence_HangingToysArray", "prc_HangingToysArray", "is_HangingToysUnlocked", "sequence_BibsArray",
            "prc_BibsArray", "is_BibsUnlocked", "sequence_CookiesArray", "prc_CookiesArray", "is_CookiesUnlocked",
            "sequence_PapsArray", "prc_PapsArray", "is_PapsUnlocked", "sequence_MixesArray", "prc_MixesArray",
            "is_MixesUnlocked", "sequence_JuicesArray", "prc_JuicesArray", "is_JuicesUnlocked",
            "sequence_BeanbagsArray", "prc_BeanbagsArray", "is_BeanbagsUnlocked", "sequence_PuzzlesArray",
            "prc_PuzzlesArray", "is_PuzzlesUnlocked", "sequence_BootsArray", "prc_BootsArray", "is_BootsUnlocked",
            "sequence_CostumesArray", "prc_CostumesArray", "is_CostumesUnlocked", "sequence_ShirtsArray",
            "prc_ShirtsArray", "is_ShirtsUnlocked", "sequence_GlassesArray", "prc_GlassesArray", "is_GlassesUnlocked",
            "sequence_HatsArray", "prc_HatsArray", "is_HatsUnlocked", "sequence_DiapersArray", "prc_DiapersArray",
            "is_DiapersUnlocked", "sequence_BathToysArray", "prc_BathToysArray", "is_BathToysUnlocked"));
}

// Each baby's values are saved under its own name; in memory they stand in the order of the older hub's places.
TEST_F(Store, AnOldSaveGivesEachBabyItsOwnValues) {
    // This text is partial, as an old save may be: what it doesn't mention has to keep its
    // default. The numbers in the blanket list are all different, so a value that is read back
    // tells which place it came from.
    Preferences::SetString(kGameKey,
                           "<Game><currentTaskPanda>4</currentTaskPanda><_degreeCryingKitty>55</_degreeCryingKitty>"
                           "<savedStepsUnicorn><int>6</int><int>5</int><int>1</int></savedStepsUnicorn>"
                           "<ChildOdejalkaControl><int>1</int><int>2</int><int>3</int><int>4</int><int>5</int>"
                           "<int>0</int></ChildOdejalkaControl></Game>");
    Preferences::SetString(kPricesKey,
                           "<Prices><is_BlanketUnlocked><boolean>true</boolean><boolean>true</boolean>"
                           "</is_BlanketUnlocked><prc_NipplesArray><int>0</int><int>35</int></prc_NipplesArray>"
                           "</Prices>");

    const GameRecord& game = Progress::game();
    EXPECT_EQ(game.GetBabyCurrentTask(Babyes::Panda), 4);
    // Tiba's task and crying degree are not in the planted text, so 0 and 30 are defaults, while
    // Panda's and Kitty's values come from the save.
    EXPECT_EQ(game.GetBabyCurrentTask(Babyes::Tiba), 0);
    EXPECT_EQ(game._degreeCrying[Babyes::Kitty], 55);
    EXPECT_EQ(game._degreeCrying[Babyes::Tiba], 30);
    EXPECT_EQ(game.GetSavedStepByBabyType(Babyes::Unicorn, 0), 6);
    EXPECT_EQ(game.GetSavedStepByBabyType(Babyes::Unicorn, 2), 1);
    // The list holds 1, 2, 3, 4, 5, 0. Puppy gets the first number and Tiba the third, which is
    // the order in which the elements named after babies are written, too.
    EXPECT_EQ(game.GetBlanketByType(Babyes::Puppy), 1);
    EXPECT_EQ(game.GetBlanketByType(Babyes::Tiba), 3);

    PricesRecord& prices = Progress::prices();
    // Two flags were stored, and the other four places are filled with false.
    EXPECT_THAT(*prices.GetUnlockedProductsArrayByType(GameProductType::Blanket),
                ElementsAre(true, true, false, false, false, false));
    EXPECT_EQ(prices.GetGroupProductsPricesByType(GameProductType::Nipple)->at(1), 35);
    // Mobiles are absent from the planted prices, so this is the default and shows that the
    // nipples' 35 went to no other product.
    EXPECT_EQ(prices.GetGroupProductsPricesByType(GameProductType::Mobile)->at(1), 20);
}

TEST_F(Store, EveryKindOfFieldComesBackButNotTheResumePoint) {
    using namespace std::chrono;
    GameRecord& game = Progress::game();
    // The values are chosen to be hard to carry through text. 0.1f has no exact binary form, so
    // too few digits would change it; the bib's name holds characters that XML must escape; the
    // date is a leap day with seconds; and the second event is left wholly at its defaults.
    game.IndicatorVivacity = 0.1f;
    game.BibName = "<a & b>";
    game.ChoosedBabyes = Babyes::Giraffe;
    game.eventNotifs = {{.NameNotif = "Eat", .DateEnd = local_days(2024y / 2 / 29) + 23h + 59s, .NameIcon = "icon_5"},
                        {}};
    game.NextEvent = game.eventNotifs[0];
    Progress::tutorial().IsCradleSound = true;
    Progress::mollo().HClothes = "Crown";
    // Makes the list longer than its default, so a load that cut lists to their default length
    // would be noticed.
    Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Hats)->push_back(true);
    // The tuple holds copies, taken before the minigame index is set to 3. The comparison at the
    // end thus holds only if that index does not come back.
    const auto saved = std::tuple(game, Progress::tutorial(), Progress::mollo(), Progress::prices());
    game.SetLastMinigameIndexByType(Babyes::Giraffe, 3);

    // Quitting is the save point here; nothing else in this test asks for a save.
    Application::Quit();
    Restart();

    // The records are fetched anew, since `game` still refers to the one from before the restart.
    EXPECT_TRUE(saved == std::tuple(Progress::game(), Progress::tutorial(), Progress::mollo(), Progress::prices()));
}

TEST_F(Store, SavesAfterASceneLoadAndOnPauseAndResumeButNotBetween) {
    SceneManager::Register({.name = "Elsewhere"});
    const std::function<void()> savePoints[]{[] { SceneManager::LoadNow("Elsewhere"); },
                                             [] { Application::SetPaused(true); },
                                             [] { Application::SetPaused(false); }};
    int coins = 100;
    // Each save point gets a number of its own, 101, 102 and 103, so a value left by the one
    // before can't pass for a fresh save. The score is set to 0 after the save point: if the
    // restart itself saved, that 0 would come back.
    for (const auto& savePoint : savePoints) {
        Progress::game().Score_Global = ++coins;
        savePoint();
        Progress::game().Score_Global = 0;
        Restart();
        EXPECT_EQ(Progress::game().Score_Global, coins);
    }
}

TEST_F(Store, ADamagedRecordCostsOnlyItself) {
    // Among these are text that breaks off, a wrong root, an unreadable number after a good one, a
    // number above the largest 32-bit int, an enum value out of range, a list without elements,
    // and February 29 in 2023, which is no leap year. One bad element costs the whole record:
    // Bedcover must not stay at 3 when the score beside it can't be read.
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
        // The log is expected to name the key of the damaged record. The object has to exist
        // before the line below, which is what loads the record.
        const ExpectedLog complaint(kGameKey);
        EXPECT_TRUE(Progress::game() == GameRecord());
        EXPECT_TRUE(Progress::tutorial().IsBibSound);
        // Without this the next round would still see the record that is already loaded, and its
        // damage would never be read.
        Restart();
    }
}

TEST_F(Store, ShortListsArePaddedWithTheirDefaults) {
    Preferences::SetString(kGameKey, "<Game><ChildTaskControl/><savedStepsPanda><int>5</int></savedStepsPanda></Game>");
    Preferences::SetString(kPricesKey, "<Prices><prc_MobilesArray><int>7</int></prc_MobilesArray></Prices>");

    // An empty element counts as a list of no entries, and the missing six are supplied. The other
    // lists keep what was stored and fill up behind it: 5 becomes 5, 0, 0, and 7 becomes 7, 20,
    // 20, 20.
    EXPECT_EQ(Progress::game().ChildTaskControl.size(), 6u);
    EXPECT_THAT(Progress::game().savedSteps[Babyes::Panda], ElementsAre(5, 0, 0));
    EXPECT_THAT(*Progress::prices().GetGroupProductsPricesByType(GameProductType::Mobile), ElementsAre(7, 20, 20, 20));
    EXPECT_EQ(Progress::game().Score_Global, 50);
}

TEST_F(Store, AResetLeavesOnlyItsMark) {
    Progress::game().Score_Global = 90;
    Progress::Save();
    // This key belongs to none of the four records, so it shows that the reset clears the other
    // entries of Preferences as well.
    Preferences::SetString("Kitty", "a need");

    Progress::ResetProgress();
    // Checked before and after the restart: first the record in memory, then what was left on the
    // disk.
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
    // The field is handed over by reference, so loading and saving work on p_jars itself.
    std::vector<StoredField> Fields() override { return {StoredArray("p_jars", kKey, p_jars)}; }
};

TEST_F(Store, AnArrayKeepsItsLengthWhateverWasStored) {
    // The built length of 3 wins over the stored one. Of four stored numbers the fourth is
    // dropped, and a single 7 is followed by the built 2 and 3. With nothing stored the array
    // comes out as three zeros, not as 1, 2, 3.
    const std::pair<const char*, std::vector<int>> stored[]{
        {"<ArrayOfInt><int>7</int><int>8</int><int>9</int><int>10</int></ArrayOfInt>", {7, 8, 9}},
        {"<ArrayOfInt><int>7</int></ArrayOfInt>", {7, 2, 3}},
        {nullptr, {0, 0, 0}},
    };
    for (const auto& [text, loaded] : stored) {
        SCOPED_TRACE(text ? text : "nothing stored");
        if (text) Preferences::SetString(Shelf::kKey, text);
        EXPECT_EQ(Shelf::instance().p_jars, loaded);
        // The next round needs a new object, as loading happens when the object is built, and an
        // absent key, as the last case plants nothing.
        Shelf::instance().object().Destroy();
        RunFrames();
        Preferences::DeleteKey(Shelf::kKey);
    }

    const ExpectedLog complaint(Shelf::kKey);
    Preferences::SetString(Shelf::kKey, "<ArrayOfBoolean><boolean>true</boolean></ArrayOfBoolean>");
    // Elements of another type count as damage, which gives zeros as an absent key does, plus a
    // complaint. The parentheses matter: they make three zeros, where braces would make one
    // element of value 3.
    EXPECT_EQ(Shelf::instance().p_jars, std::vector<int>(3));
    Shelf::instance().p_jars = {4, 5, 6};
    // Damaged text doesn't block the store; the next save replaces it.
    Shelf::Save();
    EXPECT_THAT(Preferences::GetString(Shelf::kKey),
                HasSubstr("<ArrayOfInt><int>4</int><int>5</int><int>6</int></ArrayOfInt>"));
}

}  // namespace
}  // namespace nursery
