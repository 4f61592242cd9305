/*
 * Plays the house through the game driver and checks who lies in bed, when hints show and where
 * the bed panel comes to rest. Sleepers() reads the bed data that outlives a visit, so tests leave
 * for MainMenu and open the house again to see what was kept. The first two tests start a plain
 * Game, as they need the babies that a first visit puts to bed; the other two start a HouseVisit,
 * whose beds are empty.
 */
#include "game/state/needs/character_saver.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {

namespace {

// The names come in the order of kAllBabies, not that in which the babies were laid down, and the
// comparison with a whole list relies on it.
std::vector<std::string> Sleepers() {
    std::vector<std::string> names;
    for (const Babyes baby : kAllBabies) {
        if (BabiesInBedData::IsCharacterInBed(baby)) names.emplace_back(EnumName(baby));
    }
    return names;
}

bool IsABabyInView(const Game& game) {
    const Rect window{{0, 0}, game.options().size};
    return std::ranges::any_of(kAllBabies, [&](Babyes baby) { return window.Contains(game.PlaceOf(EnumName(baby))); });
}

class FirstVisit : public testing::TestWithParam<IVec2> {};

TEST_P(FirstVisit, TheTipLeadsToTheSleepersAndEndsWhenOneIsOut) {
    // The width doubles as the seed, so 1280, 1024 and 1680 differ in their random choices as well
    // as in their windows.
    Game game({.seed = static_cast<std::uint32_t>(GetParam().x), .size = GetParam()});
    game.Open(kHouse);
    ASSERT_EQ(Sleepers().size(), 4U);
    EXPECT_TRUE(game.IsPlaying("tg-4"));
    EXPECT_TRUE(IsABabyInView(game));
    game.WaitForTarget(kBedSwitch);
    game.Look("spotlight");
    game.TapAt(game.WaitForHint());
    EXPECT_TRUE(probe::Hints().empty());

    const Vec2 sleeper = game.WaitForHint();
    game.Wait(0.5f);
    game.Look("drag hint");
    game.GrabAt(sleeper);
    // Scaled by the window: 1280 by 720 gives (640, 432), and the other sizes the same relative
    // spot.
    game.SlideTo(Vec2(GetParam()) * Vec2(0.5f, 0.6f));
    game.Look("carried");
    game.Release();
    game.Wait(3);
    EXPECT_EQ(Sleepers().size(), 3U);
    EXPECT_TRUE(probe::Hints().empty());

    game.Open("MainMenu");
    game.Open(kHouse);
    game.Wait(2);
    EXPECT_EQ(Sleepers().size(), 3U);
    EXPECT_TRUE(probe::Hints().empty());
    EXPECT_FALSE(game.IsPlaying("tg-4"));
    EXPECT_FALSE(game.IsActive("Spotlight")) << "a spotlight at rest is still drawn over the whole house";
}

// Tests are named by width alone, so a second size of the same width would clash with the first.
INSTANTIATE_TEST_SUITE_P(House, FirstVisit, testing::Values(IVec2(1280, 720), IVec2(1024, 768), IVec2(1680, 720)),
                         [](const auto& size) { return std::to_string(size.param.x); });

TEST(HouseBeds, LeavingDuringTheDragHintTakesTheFingerAway) {
    Game game;
    game.Open(kHouse);
    game.Tap(kBedSwitch);
    game.WaitForHint();
    game.Open("MainMenu");
    game.Open(kHouse);
    Carry(game, Sleepers().front(), "LivingRoom/Sofa");
    EXPECT_TRUE(probe::Hints().empty());
}

// A press during the slide sends the panel back from where it is, and the arrow on the switch turns with every press.
TEST(HouseBeds, TwoQuickPressesLeaveThePanelShutAndTheArrowAsItWas) {
    HouseVisit game;
    game.BeginQuietly();
    const Vec2 shut = game.PlaceOf("Holder/Cots/0");
    const Transform& arrow = game.Find("Panel/Switch/Arrow").transform();
    const Vec2 pointing = arrow.LocalScale();
    game.Tap(kBedSwitch);
    EXPECT_EQ(arrow.LocalScale(), pointing * Vec2(1, -1));
    game.Wait(0.3f);
    EXPECT_NE(game.PlaceOf("Holder/Cots/0"), shut) << "the panel is on its way";
    game.Tap(kBedSwitch);
    EXPECT_EQ(arrow.LocalScale(), pointing);
    game.Wait(1.5f);
    EXPECT_EQ(game.PlaceOf("Holder/Cots/0"), shut);
}

TEST(HouseBeds, FourFitAndStayThereOnTheNextVisit) {
    HouseVisit game;
    game.BeginQuietly();
    PickUp(game, "Tiba");
    game.SlideTo({640, 0});
    game.Release();
    EXPECT_TRUE(Sleepers().empty()) << "The panel is shut";

    const std::vector<std::string> babies{"Tiba", "Kitty", "Puppy", "Panda", "Giraffe"};
    for (const std::string& baby : babies) {
        SetBedPanel(game, false);
        PanTo(game, baby);
        SetBedPanel(game, true);
        // Every baby is dropped by the same cot, yet Kitty, the second, is later found in Cots/1:
        // the spot of the drop does not choose the cot.
        game.Drag(baby, game.PlaceOf("Holder/Cots/2") - Vec2(0, 60));
    }
    EXPECT_EQ(Sleepers(), std::vector(babies.begin(), babies.end() - 1));
    EXPECT_LT(game.WorldOf("Giraffe").y, -3);

    // Not even the baby that last came back from a room gets up.
    CharacterSaver::prevBaby = Babyes::Kitty;
    CharacterSaver::SetCompletedTasks({Task::Diapers});
    game.Open("MainMenu");
    game.Open(kHouse);
    game.Wait(45);
    EXPECT_TRUE(game.IsAt("Kitty", "Cots/1/Bed/Point"));
    EXPECT_EQ(game.Baby("Kitty").skeleton().CurrentClip(), "1_Sleep");
}

}  // namespace

}  // namespace nursery::hub
