#include <gmock/gmock.h>

#include "engine/storage/temporary_folder.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

using testing::HasSubstr;

/// A visit of the hub and a room, and back.
constexpr char kVisit[] =
    "wait 2\nopen NewSelectionMenu\nwait 3\nenter Panda 2\nwait 4\nopen NewSelectionMenu\nwait 3\nstate\nquit\n";

class Saves : public testing::TestWithParam<bool> {};

/// The two hubs keep their tasks in different parts of the one record, and the rooms book them for both.
TEST_P(Saves, AGameSavedByEitherGenerationOpensInTheOther) {
    const TemporaryFolder data;
    const bool isOlderFirst = GetParam();
    for (const bool isOlder : {isOlderFirst, !isOlderFirst, isOlderFirst}) {
        const std::string state = PlaySavedGame(data.Path().string(), isOlder, kVisit);
        EXPECT_THAT(state, HasSubstr(R"("scene":"NewSelectionMenu")"));
        EXPECT_THAT(state, HasSubstr(R"("errors":0)"));
        // In the older hub a baby with a task takes a touch; in the house the babies are carried.
        if (isOlder) EXPECT_THAT(state, HasSubstr("/Button"));
    }
}

INSTANTIATE_TEST_SUITE_P(OlderHub, Saves, testing::Bool());

}  // namespace
}  // namespace nursery
