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

INSTANTIATE_TEST_SUITE_P(Readers, FuzzSlice, testing::ValuesIn(kSlices),
                         [](const auto& info) { return std::string(info.param.target); });

}  // namespace
}  // namespace nursery
