/*
 * Plays the bathroom's toys, bubble pistol and washbasin through Bath, each test starting at the
 * row that begins with its minigame. Clip names show which toy the baby has, sounds and active
 * objects show the rest, and the clock is read where a duration matters. Several tests tap at the
 * wrong moment on purpose, to pin down which input waits, which is dropped and which is ignored.
 */
#include "engine/core/clock.h"
#include "game/rooms/bathroom/pistol/bubble_bath.h"
#include "tests/playthroughs/bathroom/bath.h"

namespace nursery::bathroom {
namespace {

/// Scrolls the toy panel if the toy is not in sight.
void PickToy(Bath& bath, const std::string& button) {
    // Toys2 serves both as the sign that the panel is ready and as the handle for the drag, which
    // moves it up by 250.
    bath.WaitForTarget("Toys2");
    if (!bath.IsTarget(button)) {
        bath.Drag("Toys2", bath.PlaceOf("Toys2") - Vec2(0, 250));
        bath.Wait(1);
    }
    bath.Tap(button);
}

// The number selects the toy's button and also the baby, so the five cases cover five babies as
// well.
class BathToy : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(BathToy, IsPlayedWithAndThrownAwayBeforeThePanelCanBeClosed) {
    const auto& [index, toy] = GetParam();
    Bath bath({.framesPerSecond = 30});
    bath.Begin(kToysRow, EnumName(kAllBabies[static_cast<std::size_t>(index)]));
    PickToy(bath, "Toys" + std::to_string(index));
    const double picked = Time::Now();
    EXPECT_EQ(Bath::Clip(), "6_" + toy);
    bath.WaitForClip("6_" + toy + "Game");
    bath.Wait(2.4f);
    bath.Look(toy);
    bath.WaitForSound("ThrowGame");
    EXPECT_EQ(Bath::Clip(), "6_" + toy + "Throw");
    // The tick is held back while the toy is still being thrown; it is tapped after the next
    // sound.
    EXPECT_FALSE(bath.IsTarget("Tick"));
    bath.WaitForSound("tg-56");
    EXPECT_NEAR(Time::Now() - picked, 9.8, 0.2);
    bath.Tap("Tick");
    bath.WaitForSound("tg-63", 2);
}

INSTANTIATE_TEST_SUITE_P(Bathroom, BathToy,
                         testing::Values(std::pair(0, "Duck"), std::pair(1, "Ball"), std::pair(2, "Mask"),
                                         std::pair(3, "Bubbles"), std::pair(4, "Ship")),
                         [](const auto& toy) { return toy.param.second; });

TEST(BathToys, ASecondToyWaitsForTheFirstToBeThrownAndAThirdIsDropped) {
    Bath bath;
    bath.Begin(kToysRow);
    bath.WaitForHint();
    bath.Wait(0.4f);
    bath.Look("panel");
    bath.Tap("Toys1");
    bath.Wait(3);
    bath.Tap("Toys2");
    // The tap on the mask makes the baby throw the ball first. The third tap comes during that
    // throw and is dropped, so two seconds later the mask is in play, not the bubbles.
    EXPECT_EQ(Bath::Clip(), "6_BallThrow");
    bath.Tap("Toys3");
    bath.Wait(2);
    EXPECT_EQ(Bath::Clip(), "6_Mask");
    bath.Wait(9);
    EXPECT_FALSE(bath.IsTarget("Tick"));
    bath.WaitForTarget("Tick", 2);
}

TEST(BathToys, ClosingThePanelDuringASwitchDropsTheWaitingToy) {
    Bath bath;
    bath.Begin(kToysRow);
    bath.Tap("Toys1");
    bath.WaitForTarget("Tick");
    bath.Tap("Toys2");
    bath.Wait(1);
    // Tapped while the second toy is in play, so this one has to wait, and the tick then closes
    // the panel before its turn.
    bath.Tap("Toys3");
    bath.Tap("Tick");
    // The expectation sits inside the condition, so it is checked at each poll until the sponge
    // appears, not just at the end.
    const auto isWashNext = [&] {
        EXPECT_FALSE(Bath::Clip().starts_with("6_Bubbles"));
        return bath.IsTarget("Sponge");
    };
    bath.WaitUntil(isWashNext, "the sponge", 8);
}

// By default just the bubbles in use. Search::All also counts the inactive ones kept for another
// shot.
std::vector<Ref<BubbleBath>> Bubbles(Bath& bath, Search search = Search::ActiveOnly) {
    return bath.Find("BubblesContainer").AllInChildren<BubbleBath>(search);
}

void Shoot(Bath& bath, int shots, float pause) {
    for (; shots > 0; --shots) {
        bath.TapAt(bath.PlaceOf("Pistol"));
        bath.Wait(pause);
    }
}

TEST(BathPistol, AWrongPickIsRefusedAndTheHandComesBackToThePistol) {
    Bath bath;
    bath.Begin(kLongRow, "Kitty");
    bath.PlayUpTo("Games0");
    bath.Tap("Games0");
    EXPECT_EQ(Bath::Clip(), "6_Sad");
    EXPECT_FALSE(bath.IsActive("Pistol"));
    const Vec2 hint = bath.WaitForHint();
    bath.Wait(0.4f);
    bath.Look("panel");
    // The hint must point at the right choice, so tapping where it points brings out the pistol.
    bath.TapAt(hint);
    EXPECT_TRUE(bath.IsTarget("Pistol"));
    bath.WaitForHint();
    bath.Wait(0.4f);
    bath.Look("armed");
}

TEST(BathPistol, BubblesStayInReachCanBePoppedAndAllBurstAfterTenSeconds) {
    Bath bath;
    bath.Begin(kPistolRow, "Panda");
    bath.Tap("Games1");
    // Taken before the first shot. The shooting must end about 10.1 seconds later, however many
    // shots are fired.
    const double firstShot = Time::Now();
    Shoot(bath, 1, 0.3f);
    EXPECT_TRUE(bath.IsPlaying("tg-59"));
    Shoot(bath, 4, 0.3f);
    EXPECT_TRUE(bath.IsPlaying("tg-82"));
    bath.Look("bubbles");
    bath.Wait(0.5f);
    // An ASSERT, because the next step calls back() on this list, which must not be empty.
    ASSERT_EQ(Bubbles(bath).size(), 5u);

    bath.TapAt(probe::PlaceOf(Bubbles(bath).back()->object()));
    EXPECT_TRUE(bath.IsPlaying("Burst"));
    bath.Wait(0.1f);
    bath.Look("pop");
    bath.Wait(0.6f);
    EXPECT_LT(Bubbles(bath).size(), 5u);

    bath.WaitUntil([&] { return !bath.IsActive("Pistol"); }, "the end of the shooting");
    EXPECT_NEAR(Time::Now() - firstShot, 10.1, 0.25);
    bath.Wait(1);
    EXPECT_TRUE(Bubbles(bath).empty());
}

TEST(BathPistol, MashingGrowsThePoolAndUsesBubblesAgain) {
    Bath bath;
    bath.Begin(kPistolRow);
    bath.Tap("Games1");
    Shoot(bath, 90, 0.02f);
    // More than 15 shows that the pool has grown. Fewer than 90, the number of shots, shows that
    // some shots took a used bubble again.
    EXPECT_THAT(Bubbles(bath, Search::All).size(), testing::AllOf(testing::Gt(15u), testing::Lt(90u)));
    bath.WaitForTarget("ShampooBottle");
    EXPECT_TRUE(Bubbles(bath).empty());
}

TEST(BathWashbasin, ATapTurnsTheWaterOnOrOffAndOneDuringTheTurnIsIgnored) {
    Bath bath;
    bath.Begin(kBodyRow);
    bath.Tap("Washbasin/Tap");
    bath.Wait(0.5f);
    // Half a second after the first tap, the turn is still under way. Had this tap counted, the
    // water would not be running three seconds later.
    bath.Tap("Washbasin/Tap");
    EXPECT_FALSE(bath.IsActive("Wather"));
    bath.Wait(3);
    EXPECT_TRUE(bath.IsActive("Wather"));
    bath.Look("running");
    bath.Tap("Washbasin/Tap");
    bath.Wait(1.5f);
    EXPECT_FALSE(bath.IsActive("Wather"));
}

}  // namespace
}  // namespace nursery::bathroom
