#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

struct Slice {
    const char* target;
    /// The preference file goes to the disk at every input, so it gets fewer.
    int runs;
};

constexpr Slice kSlices[] = {{"preferences", 300}, {"game", 3000},   {"tutorial", 3000}, {"mollo", 3000},
                             {"prices", 3000},     {"needs", 3000},  {"strings", 3000},  {"store", 3000},
                             {"bundles", 3000},    {"entries", 1000}};
constexpr int kSeed = 14;

ProcessResult Fuzz(std::vector<std::string> options) {
    options.insert(options.begin(), NURSERY_BUILD_DIR "/fuzz");
    return RunProgram(options);
}

class FuzzSlice : public testing::TestWithParam<Slice> {};

// A damaged file is a message and the defaults; the output names what replays a fault or a crash.
TEST_P(FuzzSlice, DamagedFilesNeverCrashTheirReader) {
    const ProcessResult result = Fuzz(
        {"--target", GetParam().target, "--seed", std::to_string(kSeed), "--runs", std::to_string(GetParam().runs)});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::EndsWith("0 faults\n"));
}

// Inputs that once found a fault, or came near one, kept so that it stays mended.
TEST(Fuzzing, WhatFoundAFaultBeforeReadsSafely) {
    const ProcessResult result = Fuzz({"--replay", NURSERY_SOURCE_DIR "/tests/tools/fuzz/found"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("strings: 2 kept inputs"));
    EXPECT_THAT(result.output, testing::HasSubstr("store: 1 kept inputs"));
}

// A long run stopped from outside, as a developer stops one, found nothing and must not leave a file that looks like a
// kept crash.
TEST(Fuzzing, AStoppedRunLeavesNoCrashBehind) {
    namespace fs = std::filesystem;
    const fs::path found = fs::path(testing::TempDir()) / "stopped-fuzz";
    fs::remove_all(found);
    const std::string program = NURSERY_BUILD_DIR "/fuzz";
    const std::string folder = found.string();
    std::vector<const char*> arguments{program.c_str(), "--target",     "game", "--seconds", "60",
                                       "--found",       folder.c_str(), nullptr};
    pid_t fuzzing = 0;
    ASSERT_EQ(posix_spawn(&fuzzing, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments.data()), environ),
              0);
    // Until it has opened the file that a crash would fill.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(found / "game") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(fuzzing, SIGTERM);
    int status = 0;
    ::waitpid(fuzzing, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    ASSERT_TRUE(fs::exists(found / "game"));
    EXPECT_TRUE(fs::is_empty(found / "game"));
    fs::remove_all(found);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzSlice, testing::ValuesIn(kSlices),
                         [](const auto& info) { return std::string(info.param.target); });

}  // namespace
}  // namespace nursery
