#include <nlohmann/json.hpp>

#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

/// A short slice of what `tools/drive/soak` runs for hours.
constexpr int kMischiefSeconds = 240;

struct Soak {
    std::uint32_t seed;
    std::vector<std::string> options;
};

std::string NameOf(const testing::TestParamInfo<Soak>& info) {
    std::string name = fmt::format("Seed{}", info.param.seed);
    for (const std::string& option : info.param.options) name += option == "--older" ? "Older" : "Phone";
    return name;
}

std::vector<Soak> Soaks() {
    std::vector<Soak> runs;
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--older"}, {"--phone"}, {"--older", "--phone"}}) {
        for (const std::uint32_t seed : {1000u, 2000u})
            runs.push_back({seed + static_cast<std::uint32_t>(runs.size()), options});
    }
    return runs;
}

class MonkeySoak : public testing::TestWithParam<Soak> {};

// In a process of its own, so that a crash is told as one, with the seed that plays it again.
TEST_P(MonkeySoak, NeitherCrashesNorHangsNorLogsAnError) {
    const Soak& soak = GetParam();
    std::vector<std::string> options{"--seed", std::to_string(soak.seed)};
    options.insert(options.end(), soak.options.begin(), soak.options.end());
    const std::string replay =
        fmt::format("replay: echo 'monkey {}' | build/drive {}", kMischiefSeconds, fmt::join(options, " "));
    // Told first, for a hang: the test's time limit then ends it before any assertion can.
    fmt::print("{}\n", replay);
    std::fflush(stdout);

    const ProcessResult result = RunDrive(options, fmt::format("monkey {}\nstate\nquit\n", kMischiefSeconds));
    ASSERT_EQ(result.exitCode, 0) << replay << '\n' << result.log;
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 3u) << replay << '\n' << result.log;
    const auto state = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(state.at("errors"), 0) << replay << '\n' << result.log;
    EXPECT_EQ(result.log.find("[error]"), std::string::npos) << replay << '\n' << result.log;
}

INSTANTIATE_TEST_SUITE_P(Game, MonkeySoak, testing::ValuesIn(Soaks()), NameOf);

}  // namespace
}  // namespace nursery
