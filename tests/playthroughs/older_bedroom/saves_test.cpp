#include <gmock/gmock.h>

#include "engine/storage/temporary_folder.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

using testing::HasSubstr;

/// Visits the bath and both bedrooms from the hub, leaving each half way, and comes back to the hub.
constexpr char kRooms[] =
    "wait 2\nenter Kitty 5\nwait 12\nenter Kitty 0\nwait 12\nenter Kitty 6\nwait 12\nopen NewSelectionMenu\nwait 3\n"
    "state\nquit\n";

class OlderRoomSaves : public testing::TestWithParam<bool> {};

TEST_P(OlderRoomSaves, AGameSavedInTheBathOrTheBedroomOfEitherGenerationOpensInTheOther) {
    const TemporaryFolder data;
    for (const bool isOlder : {GetParam(), !GetParam(), GetParam()}) {
        const std::string state = PlaySavedGame(data.Path().string(), isOlder, kRooms);
        EXPECT_THAT(state, HasSubstr(R"("scene":"NewSelectionMenu")"));
        EXPECT_THAT(state, HasSubstr(R"("errors":0)"));
    }
}

INSTANTIATE_TEST_SUITE_P(OlderRooms, OlderRoomSaves, testing::Bool());

}  // namespace
}  // namespace nursery
