#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Drive, OneSeedAndScriptGiveTheSameAnswersAndPixels) {
    const TemporaryFolder folder;
    const auto play = [&](const std::string& seed) {
        const auto picture = folder.Path() / "shot.png";
        const std::string script = "wait 2\nopen NewSelectionMenu\nmonkey 30\nstate\nmonkey 30\nstate\nshot ";
        const ProcessResult result = RunDrive({"--seed", seed, "--size", "640x360"}, script + picture.string());
        EXPECT_THAT(result.output, Not(HasSubstr(R"("ok":false)")));
        return std::pair(result.output, ReadFile(picture).value());
    };
    const auto first = play("7");
    EXPECT_TRUE(play("7") == first);
    EXPECT_FALSE(play("8") == first);
}

TEST(Drive, ABadCommandIsRefusedWithAReasonAndTheRunGoesOn) {
    const std::pair<std::string, std::string> refusals[] = {
        {"dance", "unknown command"},
        {"", "unknown command"},
        {"\xff\xfe", "unknown command"},
        {"wait", "usage: wait SECONDS"},
        {"wait -1", "-1"},
        {"wait nan", "nan"},
        {"down 1", "usage: down X Y"},
        {"move 1 2 3 4", "usage"},
        {"resize 0 10", "from 1 to"},
        {"enter Walrus 2", "Walrus"},
        {"enter Panda 7", "from 0 to 6"},
        {"open Attic", "Attic"},
        {"shot /proc/nowhere/a.png", "nowhere"},
    };
    std::string script = "wait 2\n";
    for (const auto& [command, reason] : refusals) script += command + "\n";

    const ProcessResult result = RunDrive({}, script + "state\nquit\nstate\n");
    const auto answers = result.Lines();
    ASSERT_EQ(answers.size(), std::size(refusals) + 3);
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        EXPECT_THAT(answers[i + 1], AllOf(StartsWith(R"({"ok":false)"), HasSubstr(refusals[i].second)));
    }
    EXPECT_THAT(answers[answers.size() - 2], AllOf(HasSubstr(R"("scene":"MainMenu")"), HasSubstr(R"("errors":0)")));
    EXPECT_EQ(result.exitCode, 0);
}

TEST(Drive, DamagedContentIsNamedAndPlayGoesOn) {
    const TemporaryFolder folder;
    const auto game = folder.Path() / "game";
    std::filesystem::create_directories(game);
    std::filesystem::copy_file(NURSERY_BUILD_DIR "/drive", game / "drive");
    std::filesystem::copy(NURSERY_BUILD_DIR "/content", game / "content", std::filesystem::copy_options::recursive);
    for (const char* file : {"scenes/main_menu.art", "rigs/baby.clips"}) {
        std::filesystem::resize_file(game / "content" / file, 40);
    }

    const ProcessResult result = RunProgram({game / "drive"}, "wait 3\nopen NewSelectionMenu\nwait 4\nstate\nquit\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.log, AllOf(HasSubstr("main_menu.art is damaged"), HasSubstr("baby.clips is damaged")));
    EXPECT_THAT(result.output, Not(HasSubstr(R"("ok":false)")));
    EXPECT_THAT(result.output, HasSubstr(R"("scene":"NewSelectionMenu")"));
}

}  // namespace
}  // namespace nursery
