#include <gmock/gmock.h>

#include "game/state/record/progress.h"
#include "tests/harness/drive_process.h"
#include "tests/harness/game.h"
#include "tests/support/each_test_alone.h"

namespace nursery {
namespace {

// Two halves of one story, run only by the test below: the game keeps its records for the whole process, so in one
// process the second would start with the coins of the first.

TEST(OneGameEach, DISABLED_SpendsCoins) {
    Game game;
    game.WaitForScene("MainMenu");
    Progress::game().Score_Global = 7;
}

TEST(OneGameEach, DISABLED_StartsWithTheCoinsOfAFreshLaunch) {
    Game game;
    game.WaitForScene("MainMenu");
    EXPECT_EQ(probe::Coins(), GameRecord().Score_Global);
}

// A test program run by hand, as a developer does to play many seeds, runs each test in a process of its own.
TEST(TestPrograms, RunEachTestAloneSoThatNoneStartsWithTheGameOfTheOneBefore) {
    unsetenv(kEachTestAloneVariable);  // This test may be such a process itself.
    const ProcessResult result =
        RunProgram({"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=OneGameEach.*"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("2 runs of 2 tests, each in a process of its own: 0 failed"));
}

}  // namespace
}  // namespace nursery
