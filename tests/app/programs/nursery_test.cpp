/*
 * Starts the built program with bad arguments, without a usable display and without its content,
 * and expects each start to fail with a log that names the cause.
 */
#include <gmock/gmock.h>

#include "engine/storage/temporary_folder.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

const std::string kNursery = NURSERY_BUILD_DIR "/nursery";

void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason) {
    const ProcessResult result = RunProgram(command);
    EXPECT_GT(result.exitCode, 0) << reason;
    EXPECT_THAT(result.log, testing::HasSubstr(reason));
}

TEST(Nursery, SaysWhatIsWrongInsteadOfStarting) {
    const TemporaryFolder folder;
    const std::string data = folder.Path() / "data";
    ExpectRefusal({kNursery, "--colour"}, "--colour");
    ExpectRefusal({kNursery, "--size", "big"}, "big");
    ExpectRefusal({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kNursery, "--data", data},
                  "no display");
    ExpectRefusal({"env", "SDL_VIDEODRIVER=dummy", kNursery, "--data", data}, "OpenGL ES 2");

    // The program is copied alone into the temporary folder, away from whatever stands beside it
    // in the build folder, so a start from there has to complain of its content.
    const std::string withoutContent = folder.Path() / "nursery";
    std::filesystem::copy_file(kNursery, withoutContent);
    ExpectRefusal({withoutContent, "--data", data}, "content");
}

}  // namespace
}  // namespace nursery
