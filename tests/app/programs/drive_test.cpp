/*
 * Runs the drive program as a separate process, feeds it a script of commands and judges it by its
 * answers, log, exit code and pictures. Two tests repeat a script and compare the runs; the other
 * two feed it bad commands and damaged content and expect it to carry on. The pictures and the
 * damaged copies live in temporary folders.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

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
        // Every run writes to the same path, so the picture is read before the next run replaces
        // it.
        const auto picture = folder.Path() / "shot.png";
        const std::string script = "wait 2\nopen NewSelectionMenu\nmonkey 30\nstate\nmonkey 30\nstate\nshot ";
        const ProcessResult result = RunDrive({"--seed", seed, "--size", "640x360"}, script + picture.string());
        // Without this, two runs that failed in the same way would pass as equal.
        EXPECT_THAT(result.output, Not(HasSubstr(R"("ok":false)")));
        return std::pair(result.output, ReadFile(picture).value());
    };
    const auto first = play("7");
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of the pictures.
    EXPECT_TRUE(play("7") == first);
    // Shows that the seed matters: if it were ignored, the check above would still pass.
    EXPECT_FALSE(play("8") == first);
}

TEST(Drive, PicturesMadeOnAThreadInTheWindowAreInTheSameFramesOnEveryRun) {
    // After mischief the older bath's bubbles and icons are first drawn shrunk, and so are the next room's: which
    // frame first shows their halvings must not hang on how quick the machine is. Between two shots in a row, the
    // window's thread would have had only the drawing of a frame to make them.
    const std::vector<std::string> steps = {"wait 2\nopen BathsRoom\nwait 3\nmonkey 2", "monkey 2", "monkey 2",
                                            "open Kitchen\nwait 0.2", "wait 0.2"};
    // Declared before the futures and so destroyed after them. A future from `std::async` waits
    // for its run when destroyed, so the folder outlasts every run that writes to it.
    const TemporaryFolder folder;
    const auto play = [&](const std::string& run) {
        std::string script;
        std::vector<std::filesystem::path> shots;
        for (const std::string& step : steps) {
            script += step + "\n";
            for (int again = 0; again < 2; ++again) {
                // Numbered across all steps: five steps with two shots each give "0-0.png" to
                // "0-9.png" for the first run. The run's prefix keeps simultaneous runs from
                // writing to each other's files.
                shots.push_back(folder.Path() / (run + std::to_string(shots.size()) + ".png"));
                script += "shot " + shots.back().string() + "\n";
            }
        }
        const ProcessResult result = RunDrive({"--seed", "3", "--older", "--size", "1280x720"}, script + "state\n");
        EXPECT_THAT(result.output, Not(HasSubstr(R"("ok":false)")));
        // The answers come first and the pictures after them, so picture 0 is at index 1. That is
        // why the comparison below starts at 1 and reports `shot - 1`.
        std::vector<std::string> played{result.output};
        for (const auto& shot : shots) played.push_back(ReadFile(shot).value());
        return played;
    };
    // At once, as on a busy machine, where it shows most.
    constexpr int kRuns = 3;
    // The launch policy used below puts each run on a thread of its own; the default one could put
    // them off until `get` and so run them one by one.
    std::vector<std::future<std::vector<std::string>>> runs;
    runs.reserve(kRuns);
    for (int run = 0; run < kRuns; ++run)
        runs.push_back(std::async(std::launch::async, play, std::to_string(run) + "-"));
    const auto first = runs.front().get();
    for (int run = 1; run < std::ssize(runs); ++run) {
        const auto again = runs[run].get();
        EXPECT_EQ(first.front(), again.front()) << "the answers of run " << run;
        for (std::size_t shot = 1; shot < first.size(); ++shot) {
            EXPECT_TRUE(first[shot] == again[shot]) << "shot " << shot - 1 << " of run " << run;
        }
    }
}

TEST(Drive, ABadCommandIsRefusedWithAReasonAndTheRunGoesOn) {
    // Each command is paired with a piece of text that its refusal must contain. Among them are an
    // empty line and bytes that are not valid UTF-8, which must be answered like any other
    // command.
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

    // The `state` after `quit` must get no answer, which shows that `quit` ends the run at once.
    const ProcessResult result = RunDrive({}, script + "state\nquit\nstate\n");
    const auto answers = result.Lines();
    // The three others are `wait`, the first `state` and `quit`, so 13 refusals make 16 answers.
    // It is an ASSERT because the indexing below relies on the count.
    ASSERT_EQ(answers.size(), std::size(refusals) + 3);
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        // Answer 0 belongs to the opening `wait`, so refusal `i` is at `i + 1`.
        EXPECT_THAT(answers[i + 1], AllOf(StartsWith(R"({"ok":false)"), HasSubstr(refusals[i].second)));
    }
    // The last answer but one is that of `state`. The scene is still the main menu, and the
    // refusals have not been counted as errors.
    EXPECT_THAT(answers[answers.size() - 2], AllOf(HasSubstr(R"("scene":"MainMenu")"), HasSubstr(R"("errors":0)")));
    EXPECT_EQ(result.exitCode, 0);
}

TEST(Drive, DamagedContentIsNamedAndPlayGoesOn) {
    const TemporaryFolder folder;
    const auto game = folder.Path() / "game";
    std::filesystem::create_directories(game);
    // The program and its content are copied together, so the damage below leaves the build folder
    // as other tests need it.
    std::filesystem::copy_file(NURSERY_BUILD_DIR "/drive", game / "drive");
    // Recursive, since the files to be damaged are in subfolders, which a plain copy would leave
    // out.
    std::filesystem::copy(NURSERY_BUILD_DIR "/content", game / "content", std::filesystem::copy_options::recursive);
    for (const char* file : {"scenes/main_menu.art", "rigs/baby.clips"}) {
        // Cut to 40 bytes, the files still exist and open but lack most of their content.
        std::filesystem::resize_file(game / "content" / file, 40);
    }

    const ProcessResult result = RunProgram({game / "drive"}, "wait 3\nopen NewSelectionMenu\nwait 4\nstate\nquit\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.log, AllOf(HasSubstr("main_menu.art is damaged"), HasSubstr("baby.clips is damaged")));
    // The damage belongs in the log alone: the commands, the change of scene included, must still
    // succeed.
    EXPECT_THAT(result.output, Not(HasSubstr(R"("ok":false)")));
    EXPECT_THAT(result.output, HasSubstr(R"("scene":"NewSelectionMenu")"));
}

}  // namespace
}  // namespace nursery
