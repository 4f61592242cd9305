#include <nlohmann/json.hpp>
#include <random>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "game/state/needs/task.h"
#include "game/state/record/babyes.h"
#include "tests/harness/drive_process.h"

namespace nursery {
namespace {

using Json = nlohmann::json;

/// NURSERY_KILLS asks for more; each costs about a second.
int Kills() {
    const char* kills = std::getenv("NURSERY_KILLS");
    return kills ? std::atoi(kills) : 40;
}

/// Long enough to land in the start, the mischief, the trip to the room and the stay there.
constexpr int kLatestKillMs = 500;
constexpr float kLongestMischief = 30;
/// Messages of a save that did not load whole.
constexpr std::array kDamage{"cannot be read", "starts afresh", "is dropped", "damaged"};

struct Life {
    std::uint32_t seed;
    bool isOlder;
    std::string baby;
    int need;
    float mischief;
    std::chrono::milliseconds killedAfter;

    std::vector<std::string> Options(const TemporaryFolder& data) const {
        std::vector<std::string> options{"--data", data.Path().string(), "--seed", std::to_string(seed)};
        if (isOlder) options.emplace_back("--older");
        return options;
    }

    std::string Script() const {
        return fmt::format("monkey {}\nenter {} {}\nwait 3\nstate\nwait 600\nquit\n", mischief, baby, need);
    }

    std::string Replay() const {
        return fmt::format("seed {}{}, killed after {} ms of: {}", seed, isOlder ? " (older)" : "", killedAfter.count(),
                           Script());
    }
};

Life Draw(std::mt19937& chance, std::uint32_t seed) {
    const auto babies = EnumValues<Babyes>();
    const auto needs = EnumValues<Task>();
    std::uniform_real_distribution<float> mischief(0, kLongestMischief);
    return {.seed = seed,
            .isOlder = seed % 2 == 1,
            .baby = EnumName(babies[chance() % (babies.size() - 1)]),            // All but `None`.
            .need = static_cast<int>(needs[1 + chance() % (needs.size() - 1)]),  // All but `None`.
            .mischief = mischief(chance),
            .killedAfter = std::chrono::milliseconds(chance() % kLatestKillMs)};
}

/// The scene that the room had reached, loaded, before the kill; empty if it had not.
std::string ReachedScene(const ProcessResult& killed) {
    for (const std::string& line : killed.Lines()) {
        const Json answer = Json::parse(line, nullptr, false);
        if (answer.contains("scene") && !answer.at("loading").get<bool>()) return answer.at("scene");
    }
    return "";
}

/// The saved game's record, as the file on the disk holds it.
std::string SavedRecord(const TemporaryFolder& data) {
    const Json preferences = Json::parse(ReadFile(data.Path() / "preferences.json").value_or(""), nullptr, false);
    if (!preferences.is_object() || !preferences.contains("Progress+Game+p_game")) return "";
    return preferences.at("Progress+Game+p_game");
}

// A real process killed at random moments, again and again on the same save, as a flat battery would: the save
// always loads without a word of damage, and holds the room whose arrival the game had finished saving.
TEST(Kills, TheSaveAlwaysLoadsAndHoldsTheLastSceneChange) {
    const std::array<TemporaryFolder, 2> saves;  // One for each generation.
    std::mt19937 chance(14);
    int reached = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const Life life = Draw(chance, static_cast<std::uint32_t>(kill));
        const TemporaryFolder& data = saves[life.isOlder];
        const ProcessResult killed = KillDriveAfter(life.Options(data), life.Script(), life.killedAfter);

        if (const std::string scene = ReachedScene(killed); !scene.empty()) {
            ++reached;
            EXPECT_THAT(SavedRecord(data), testing::HasSubstr(fmt::format("<CurentScene>{}</CurentScene>", scene)))
                << life.Replay();
        }
        const ProcessResult reloaded = RunDrive(life.Options(data), "state\nquit\n");
        ASSERT_EQ(reloaded.exitCode, 0) << life.Replay() << '\n' << reloaded.log;
        for (const char* damage : kDamage)
            ASSERT_THAT(reloaded.log, testing::Not(testing::HasSubstr(damage))) << life.Replay();
        ASSERT_THAT(reloaded.output, testing::HasSubstr("\"errors\":0")) << life.Replay() << '\n' << reloaded.log;
    }
    // Else the kills all came too early to test the second half.
    EXPECT_GT(reached, Kills() / 4);
    fmt::print("{} kills, {} of them after the room was reached\n", Kills(), reached);
}

}  // namespace
}  // namespace nursery
