/*
 * Drives single steps of the bath, such as soaping, rinsing and shampooing, and checks the gauge,
 * the patches of foam, the clips and the sounds at set moments. Begin starts a chosen row, a sound
 * or a target brings the test to the step in question, and the finger is then led with calls such
 * as Grab, SlideTo and Release. The waits between these calls are often part of what is measured,
 * so changing one can shift an expected number.
 */
#include "game/rooms/bathroom/towel/bathroom_diapers_minigame.h"
#include "game/rooms/bathroom/washing/body_washing_minigame.h"
#include "game/rooms/bathroom/washing/foam.h"
#include "game/rooms/bathroom/washing/shower.h"
#include "game/state/room/room_kit.h"
#include "tests/playthroughs/bathroom/bath.h"

namespace nursery::bathroom {
namespace {

// A patch counts as soaped while it is visible, so the same count serves for soaping, where it
// rises, and for rinsing, where it falls.
long SoapedPatches(Bath& bath) {
    return std::ranges::count_if(bath.Find("Baby").AllInChildren<foam>(),
                                 [](auto& patch) { return patch->IsVisible(); });
}

TEST(BathBody, IsSoapedAndThenRinsedOnlyWhereTheShowerIsHeld) {
    Bath bath;
    bath.Begin(kBodyRow, "Panda");
    bath.WaitForSound("tg-64");
    bath.WaitForHint();
    bath.Wait(1.5f);
    bath.Look("sponge");
    bath.Grab("Sponge");
    bath.player.Soap(3);
    bath.Look("soaping");
    // Each soaped patch is worth 0.029, so three of them give 0.087.
    EXPECT_NEAR(Bath::Gauge(), 0.029f * static_cast<float>(SoapedPatches(bath)), 0.001f);
    bath.player.Soap(foam::kPatches);
    bath.Release();
    const long soaped = SoapedPatches(bath);
    // The lines below compare with the number really soaped and not with kPatches, so 30 or more
    // will do here.
    EXPECT_GE(soaped, 30);

    bath.WaitForSound("tg-51");
    bath.Wait(5.5f);
    bath.Look("shower");
    // The soaping filled the gauge, so this also shows that the shower starts again from zero.
    EXPECT_EQ(Bath::Gauge(), 0) << "the resting shower must be clear of the baby";
    bath.Grab("Shower");
    // Held off to one side, the water reaches only part of the foam: some patches must go and some
    // must stay.
    bath.SlideTo(bath.PlaceOf("HeadTop") + Vec2(70, -50));
    bath.Wait(1.2f);
    bath.Look("rinsing");
    EXPECT_THAT(SoapedPatches(bath), testing::AllOf(testing::Gt(0), testing::Lt(soaped)));
    EXPECT_EQ(Bath::Clip(), "6_ShampooWash");

    bath.player.Rinse();
    // Rinsing is measured against 36 and not against the number soaped, so 33 soaped patches would
    // end near 33 / 36 = 0.917.
    EXPECT_NEAR(Bath::Gauge(), static_cast<float>(soaped) / 36, 0.03f);
    EXPECT_EQ(Bath::Clip(), "6_Happy");
    EXPECT_FALSE(bath.IsPlaying("Dush") || bath.IsActive("Progress"));
}

// Lives outside the test because the handler on the shower refers to it; a local declared after
// the bath would be destroyed before the bath is. It is not reset, so a second test counting with
// it would have to compare with the value it found.
int showersBegun = 0;

/// One sweep over overlapping patches can soap many at once, so that it reaches the target and passes it.
TEST(BathBody, ASweepPastTheTargetBeginsOneShowerAndLeavesNoFoamOnTheBaby) {
    Bath bath;
    bath.Begin(kBodyRow);
    bath.WaitForTarget("Sponge");
    bath.Find("Shower").Get<Shower>().OnMinigameStarted += [](BaseMiniGame&) { ++showersBegun; };
    // No frame passes within this loop, so all the patches are soaped before the game takes its
    // next step.
    for (const auto& patch : bath.Find("Baby").AllInChildren<foam>(Search::ActiveOnly)) patch->SpreadFoam();
    EXPECT_EQ(SoapedPatches(bath), foam::kPatches);

    bath.PlayUpTo("Shower");
    bath.Wait(2);
    EXPECT_EQ(showersBegun, 1);
    bath.Grab("Shower");
    bath.player.Rinse();
    bath.Release();
    EXPECT_EQ(SoapedPatches(bath), 0) << "every patch that was soaped must be rinsed before the step ends";
    EXPECT_EQ(showersBegun, 1);
    bath.PlayUpTo("Games1");
}

TEST(BathBody, TheSpongeHeedsOnlyTheFingerThatTookIt) {
    Bath bath;
    bath.Begin(kBodyRow);
    bath.WaitForTarget("Sponge");
    const Vec2 rest = bath.PlaceOf("Sponge");
    const Vec2 held = rest - Vec2(0, 200);
    // Finger 1 rests elsewhere before the sponge is taken and stays down to the end, so the sponge
    // must neither follow it nor wait for it.
    bath.Down({300, 700}, /*finger=*/1);
    bath.Grab("Sponge");
    bath.SlideTo(held);
    // Finger 2 touches and leaves at the very place where the sponge is held. If its lifting
    // counted, the sponge would go back to its resting place, 200 away.
    bath.Down(held, /*finger=*/2);
    bath.Wait(0.2f);
    bath.Up(2);
    bath.Wait(0.2f);
    EXPECT_LT(glm::distance(bath.PlaceOf("Sponge"), held), 2);
    bath.Release();
    bath.Wait(0.2f);
    EXPECT_LT(glm::distance(bath.PlaceOf("Sponge"), rest), 2);
}

TEST(BathBody, AStartButtonShowsItOnceInItsTurnAndIsAWrongChoiceAfterwards) {
    Bath bath;
    bath.Begin(kBodyRow);
    AddStartButton(AddRect(bath.Find("Hud"), "WashButton").object(), bath.Find("BodyWash").Get<BodyWashingMinigame>());
    bath.Find("WashButton").Get<RectTransform>().SetAnchoredPosition({700, 200});
    bath.WaitForSound("tg-63");
    bath.Tap("WashButton");
    bath.Grab("Sponge");
    bath.player.Soap(2);
    bath.Release();
    const long soaped = SoapedPatches(bath);
    // Fatal on failure, because with no foam the comparison after the second tap would hold
    // whatever the button did.
    ASSERT_TRUE(soaped > 0 && bath.IsPlaying("tg-64"));

    // Tapped again during its own step, the button must change nothing; tapped once the shower's
    // turn has come, it makes the baby sad.
    bath.Tap("WashButton");
    bath.Wait(3);
    EXPECT_EQ(SoapedPatches(bath), soaped);
    bath.PlayUpTo("Shower");
    bath.Tap("WashButton");
    EXPECT_EQ(Bath::Clip(), "6_Sad");
    bath.PlayUpTo("Games1");
}

TEST(BathTowel, ItsStartButtonOutOfTurnIsAWrongChoiceAndKeepsTheBathWhereItWas) {
    Bath bath;
    bath.Begin(kBodyRow);
    auto& towel = bath.Find("Towel").Get<BathroomDiapersMinigame>();
    AddStartButton(AddRect(bath.Find("Hud"), "TowelButton").object(), towel);
    bath.Find("TowelButton").Get<RectTransform>().SetAnchoredPosition({700, 200});
    bath.WaitForTarget("Sponge");
    bath.Tap("TowelButton");
    EXPECT_EQ(Bath::Clip(), "6_Sad");
    // Leaving and coming back makes the game take up the saved step, so a step moved on by the
    // wrong tap would show as a shorter list of steps played.
    bath.Tap("Home");
    bath.WaitForScene("NewSelectionMenu");

    bath.Enter("Tiba", static_cast<int>(Task::BathRoom));
    bath.player.PlayToEnd();
    EXPECT_EQ(bath.Played(), "body shower pistol") << "coming back, the bath must not skip to the towel";
}

void Squeeze(Bath& bath, int times) {
    for (; times > 0; --times) bath.Tap("ShampooBottle");
}

TEST(BathHead, TakesFourSqueezesThreeSecondsOfRubbingAndFourOfWater) {
    Bath bath;
    bath.Begin(kHeadRow, "Giraffe");
    bath.WaitForSound("tg-21");
    bath.Wait(0.4f);
    bath.Look("bottle");
    const Vec2 bottle = bath.WaitForHint();
    for (int tap = 0; tap < 3; ++tap) bath.TapAt(bottle);  // Only the first of these counts.
    Squeeze(bath, 2);
    bath.Wait(0.25f);
    bath.Look("squeeze");
    // The squeezes that count are 1 + 2 + 1 = 4, and the next sound is due within a second of the
    // last.
    Squeeze(bath, 1);
    bath.WaitForSound("tg-22", 1);
    bath.WaitForHint();
    bath.Wait(0.4f);
    bath.Look("poured");

    bath.Grab("HeadFoam");
    // Rubbing adds up across the release: 1.5 s here and at most 1.6 s after the second grab.
    // Starting over would take the full 3 s and miss that limit.
    bath.Wait(1.5f);
    bath.Release();
    bath.WaitForHint();
    bath.Look("half rubbed");
    EXPECT_FALSE(bath.IsActive("Shower"));
    bath.Grab("HeadFoam");
    bath.WaitForSound("tg-49", 1.6f);
    bath.Release();
    bath.Wait(1);
    bath.Look("foam");

    const Vec2 overHead = bath.PlaceOf("HeadTop") - Vec2(0, 110);
    bath.Grab("Shower");
    // The slide takes no time, so the waits alone measure the water: 2 s of 4 give 0.5, the two
    // seconds after the release add nothing, and 2.1 s more pass the 4 with a little to spare.
    bath.SlideTo(overHead, 0);
    bath.Wait(2);
    bath.Look("rinsing");
    bath.Release();
    bath.Wait(2);
    EXPECT_NEAR(Bath::Gauge(), 0.5f, 0.03f);
    bath.Grab("Shower");
    bath.SlideTo(overHead, 0);
    bath.Wait(2.1f);
    EXPECT_FALSE(bath.IsActive("HeadFoam") || bath.IsActive("Shower"));
}

TEST(BathHead, AFingerThatComesAtOnceAndHoldsStillMakesTheFoamAndSeesNoHand) {
    Bath bath;
    bath.Begin(kHeadRow);
    Squeeze(bath, 4);
    bath.WaitForSound("tg-22");
    bath.GrabAt(bath.PlaceOf("HeadFoam"));
    // The limit leaves 0.2 s over the three seconds needed; the further 1.5 s show that the hand
    // does not turn up late either.
    bath.WaitForSound("tg-49", 3.2f);
    bath.Wait(1.5f);
    EXPECT_FALSE(bath.IsActive("RubHand"));
}

TEST(BathHints, WhenTheyAreOffOnlyThePistolHasAHand) {
    Bath bath({.framesPerSecond = 20});
    Progress::tutorial().isTutorialsEnable = false;
    bath.Begin(kLongRow);
    // The element type is std::string so that the comparison with "Pistol" is one of text; two
    // const char* would compare addresses.
    for (const std::string stage :
         {"Toys2", "Tick", "Games1", "Pistol", "Sponge", "Shower", "ShampooBottle", "HeadFoam"}) {
        bath.PlayUpTo(stage);
        bath.Wait(4.5f);
        EXPECT_EQ(probe::Hints().size(), stage == "Pistol" ? 1u : 0u) << stage;
    }
}

}  // namespace
}  // namespace nursery::bathroom
