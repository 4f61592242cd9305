#include "tests/playthroughs/older_bathroom/older_bath.h"

namespace nursery::bathroom {
namespace {

/// Into the throw of the first toy, not to its end.
constexpr float kIntoThePlay = 1;
/// Past the throw, which takes 1.8 s.
constexpr float kPastTheThrow = 2.5f;

// A toy picked while another plays waits for that one's throw. A child who shuts the list before the throw ends has
// done with the toys: the pick must not play then, nor leave the toys chosen, for then the pistol's "All" locked
// every left button instead of opening the games.
TEST(OlderBathToys, APickLeftWaitingByTheShutListPlaysNoToyAndTheGamesStillOpen) {
    OlderBath bath({.framesPerSecond = 20});
    EnterCampaign(bath, "Tiba", kBathStep);
    bath.WaitUntil([] { return CloudWish() == "Duck"; }, "the toys");
    bath.Tap("LeftPanel/All");
    bath.Tap("2/Duck");
    bath.Tap("1/2");
    bath.Wait(kIntoThePlay);
    bath.Tap("1/3");
    bath.Tap("RightPanel/Tick");
    bath.Wait(kPastTheThrow);
    EXPECT_NE(OlderBath::Clip(), "6_Mask");
    EXPECT_FALSE(OlderBath::View().choseGame.has_value());

    bath.PlayUntil([] { return CloudWish() == "Pistol"; }, "the pistol");
    bath.Tap("LeftPanel/All");
    bath.WaitUntil([] { return OlderBath::IsListOpen("2"); }, "the games");
    bath.Look("the games open for the pistol");
}

}  // namespace
}  // namespace nursery::bathroom
