/*
 * Plays the older bathroom in free play, where the cloud names no step and the left buttons are
 * the child's to choose from, and lets a random monkey loose in both free play and the campaign.
 * Scripted activities go through PlayActivity, which hands the moves to the bath's PlayUntil. The
 * free play tests that go on to leave do so by LeftPanel/3, which leads to Diapers, and must first
 * see the left buttons interactable again.
 */
#include "engine/scene/scene_manager.h"
#include "game/rooms/bathroom/washing/foam.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"

namespace nursery::bathroom {
namespace {

/// Starts an activity from the left panel, waits for `shown` to appear and plays until it has gone.
void PlayActivity(OlderBath& bath, const std::string& button, const std::string& shown) {
    bath.Tap("LeftPanel/" + button);
    // Without this wait the next condition would hold before the activity had begun, and PlayUntil
    // would return without a single move.
    bath.WaitUntil([&] { return bath.IsActive(shown); }, shown);
    bath.PlayUntil([&] { return !bath.IsActive(shown); }, button);
}

// One visible patch is enough, so false means that no active patch shows foam any more.
bool IsSoaped() {
    const auto patches = SceneManager::Active().root().AllInChildren<foam>(Search::ActiveOnly);
    return std::ranges::any_of(patches, [](const auto& patch) { return patch->IsVisible(); });
}

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

class OlderBathFreePlayScreens : public testing::TestWithParam<IVec2> {};

TEST_P(OlderBathFreePlayScreens, LetsTheChildWashInAnyOrderAndLeaveWithTheTowel) {
    OlderBath bath({.size = GetParam(), .framesPerSecond = 30});
    EnterFreePlay(bath, "Unicorn", Scenes::BathsRoom);
    bath.WaitUntil(AreAllButtonsFree, "a free choice");
    EXPECT_EQ(CloudWish(), "");

    PlayActivity(bath, "2", "Sponge");
    bath.Look("soaped");
    PlayActivity(bath, "4", "Spout/Water");
    EXPECT_FALSE(IsSoaped());
    PlayActivity(bath, "5", "ShampooBottle");
    // The bottle's going does not end the wash: the foam on the head is played as well, for as
    // long as it is a target.
    bath.PlayUntil([&] { return !bath.IsTarget("HeadFoam"); }, "the foam");
    bath.Look("foam on the head");
    bath.Wait(0.5f);  // Until the shampoo has been put away.
    PlayActivity(bath, "4", "Spout/Water");
    bath.Look("clean again");

    bath.Tap("LeftPanel/All");
    bath.Wait(1.2f);
    bath.Tap("2/Pistol");
    bath.WaitUntil([&] { return bath.IsActive("Pistol/Toy"); }, "the pistol to come out");
    bath.Look("pistol");
    // The toy's going is not enough, since the next tap needs LeftPanel/All unlocked.
    bath.PlayUntil([&] { return !bath.IsActive("Pistol/Toy") && AreAllButtonsFree(); }, "the pistol");

    bath.Tap("LeftPanel/All");
    bath.Wait(1.2f);
    bath.Tap("2/Duck");
    bath.WaitUntil([] { return OlderBath::IsListOpen("1"); }, "the toys");
    bath.Wait(1.2f);
    bath.Tap("1/4");
    bath.WaitUntil([] { return OlderBath::Clip() == "6_BubblesGame"; }, "a play with the bubbles");
    bath.Look("bubbles");
    // Waits instead of calling Act, which could tap a toy or the tick by itself.
    bath.Wait(10);
    bath.Tap("RightPanel/Tick");
    bath.WaitUntil(
        [] {
            // Both must hold: the list can be shut while the toy's action still has a status other
            // than None.
            return !OlderBath::IsListOpen("1") &&
                   OlderBath::View().RandomGameA.CurentStatus == RandomGameAction::Status::None;
        },
        "the end of the toys");

    bath.Tap("LeftPanel/3");
    bath.WaitForScene("Diapers");
    EXPECT_EQ(Progress::game().preScene, Scenes::BathsRoom);
    FinishDiaper(bath);
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathFreePlayScreens,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1680, 720}));

TEST(OlderBathFreePlay, ARecordWithoutABabyPutsTibaInTheTub) {
    OlderBath bath({.framesPerSecond = 30});
    EnterFreePlay(bath, "Nobody", Scenes::BathsRoom);
    EXPECT_TRUE(bath.IsActive("Baby/Tiba"));
}

class OlderBathMonkey : public testing::TestWithParam<std::uint32_t> {};

TEST_P(OlderBathMonkey, LeavesFreePlayWithNothingStuck) {
    OlderBath bath({.seed = GetParam(), .framesPerSecond = 30});
    EnterFreePlay(bath, "Puppy", Scenes::BathsRoom);
    for (int bout = 0; bout < 12 && OlderBath::IsInBath(); ++bout) bath.PlayMonkey(4);
    // The monkey may have found the way out by itself, which also counts as not stuck.
    if (!OlderBath::IsInBath()) return;
    // A button that stays locked fails here, as PlayUntil calls Stuck after more than 2000 moves.
    bath.PlayUntil(AreAllButtonsFree, "a free choice after the monkey");
    bath.Tap("LeftPanel/3");
    bath.WaitForScene("Diapers");
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathMonkey, testing::Values(3u, 8u));

class OlderBathCampaignMonkey : public testing::TestWithParam<int> {};

TEST_P(OlderBathCampaignMonkey, TheMonkeyLeavesNothingStuck) {
    OlderBath bath({.seed = 5, .framesPerSecond = GetParam()});
    EnterCampaign(bath, "Tiba", kBathStep);
    for (int bout = 0; bout < 15 && OlderBath::IsInBath(); ++bout) {
        bath.PlayMonkey(3);
        // Asks again because the bout may have ended the visit, and Act reads this room's panels.
        if (OlderBath::IsInBath()) bath.Act();
    }
    if (OlderBath::IsInBath()) bath.PlayToTowel();
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathCampaignMonkey, testing::Values(20, 144));

}  // namespace
}  // namespace nursery::bathroom
