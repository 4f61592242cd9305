#include "tests/harness/players/older_hub_tasks.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"

namespace nursery::bedroom {
namespace {

class OlderBedroomFromTheHub : public testing::TestWithParam<TasksNames> {};

// From the hub the script is the same, and the task is booked at its end: the baby awake, or asleep.
TEST_P(OlderBedroomFromTheHub, PlaysTheTaskToItsEndAndGoesBack) {
    OlderBedtime bed({.framesPerSecond = 30});
    const Babyes baby = TapBabyWithTask(bed, GetParam());
    const std::vector<int> history = Progress::game().savedSteps[baby];
    EXPECT_EQ(OlderBedtime::View().season, GetParam() == TasksNames::TG_To_wake ? Season::Night : Season::Day);
    bed.PlayUntil([] { return !OlderBedtime::IsInBedroom(); }, "the way back");
    WaitForBooking(bed, baby, history);
    EXPECT_EQ(Progress::game().savedSteps[baby].front(), static_cast<int>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomFromTheHub,
                         testing::Values(TasksNames::TG_To_wake, TasksNames::TG_Put_to_sleep),
                         [](const auto& task) { return EnumName(task.param); });

}  // namespace
}  // namespace nursery::bedroom
