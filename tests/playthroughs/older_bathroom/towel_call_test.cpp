#include "tests/playthroughs/older_bathroom/older_bath.h"

namespace nursery::bathroom {
namespace {

// The voice that calls for the towel comes before the towel is the step's button. A tap on the pistol's "All" during
// that voice must not leave the towel locked once the cloud shows it.
TEST(OlderBathTowel, ATapOnTheLastStepsButtonDuringTheCallLeavesTheTowelFree) {
    OlderBath bath({.framesPerSecond = 30});
    EnterCampaign(bath, "Tiba", kBathStep);
    bath.PlayUntil([&bath] { return bath.IsPlaying("tg-90"); }, "the call for the towel");
    bath.Tap("LeftPanel/All");
    bath.WaitUntil([] { return CloudWish() == "3"; }, "the towel in the cloud");
    bath.Wait(1);
    bath.Look("the towel is asked for");
    bath.Tap("LeftPanel/3");
    bath.WaitForScene("Diapers");
}

}  // namespace
}  // namespace nursery::bathroom
