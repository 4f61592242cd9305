/*
 * Takes the bath as a task tapped in the hub and follows it over the changing table until it
 * stands first in that baby's saved steps.
 */
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/older_hub_tasks.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"

namespace nursery::bathroom {
namespace {

TEST(OlderBathFromTheHub, PlaysTheBathToItsEndAndTheChangingTableBooksItInTheHub) {
    OlderBath bath({.framesPerSecond = 30});
    const Babyes baby = TapBabyWithTask(bath, TasksNames::TG_Preform_swimming);
    // A copy, not a reference, so that the later booking cannot change it.
    const std::vector<int> history = Progress::game().savedSteps[baby];
    bath.PlayToTowel();
    bath.Look("drying");
    PlayDiapers(bath);
    WaitForBooking(bath, baby, history);
    EXPECT_EQ(Progress::game().savedSteps[baby].front(), static_cast<int>(TasksNames::TG_Preform_swimming));
}

}  // namespace
}  // namespace nursery::bathroom
