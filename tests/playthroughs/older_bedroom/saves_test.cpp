#include <gmock/gmock.h>

#include "engine/storage/temporary_folder.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

using testing::HasSubstr;

/// Visits the bath and both bedrooms from the hub in one generation, leaving each half way, and answers the state at
/// the end.
std::string Play(const TemporaryFolder& data, bool isOlder) {
    std::vector<std::string> options{"--data", data.Path().string()};
    if (isOlder) options.emplace_back("--older");
    const ProcessResult result = RunDrive(options,
                                          "wait 2\nenter Kitty 5\nwait 12\nenter Kitty 0\nwait 12\nenter Kitty 6\n"
                                          "wait 12\nopen NewSelectionMenu\nwait 3\nstate\nquit\n");
    EXPECT_EQ(result.exitCode, 0) << result.log;
    return result.Lines().at(result.Lines().size() - 2);  // The answer before that of "quit".
}

class OlderRoomSaves : public testing::TestWithParam<bool> {};

TEST_P(OlderRoomSaves, AGameSavedInTheBathOrTheBedroomOfEitherGenerationOpensInTheOther) {
    const TemporaryFolder data;
    for (const bool isOlder : {GetParam(), !GetParam(), GetParam()}) {
        const std::string state = Play(data, isOlder);
        EXPECT_THAT(state, HasSubstr(R"("scene":"NewSelectionMenu")"));
        EXPECT_THAT(state, HasSubstr(R"("errors":0)"));
    }
}

INSTANTIATE_TEST_SUITE_P(OlderRooms, OlderRoomSaves, testing::Bool());

}  // namespace
}  // namespace nursery
