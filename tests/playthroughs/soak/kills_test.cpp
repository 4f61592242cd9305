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

constexpr float kLongestMischief = 30;
/// The stay's saves come at the frame's end, a few milliseconds apart.
constexpr long kLongestStayMs = 40;
/// Messages of a save that did not load whole.
constexpr std::array kDamage{"cannot be read", "starts afresh", "is dropped", "damaged"};

struct Life {
    std::uint32_t seed;
    bool isOlder;
    std::string baby;
    int need;
    float mischief;
    /// Whether the kill comes in the stay, after the room has been reached, or at any moment from the start.
    bool isInTheStay;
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
        return fmt::format("seed {}{}, killed {} ms after {} of: {}", seed, isOlder ? " (older)" : "",
                           killedAfter.count(), isInTheStay ? "the room's state" : "the start", Script());
    }
};

/// About as long as the start, the mischief and the trip to the room take: measured, as the machine may be busy.
std::chrono::milliseconds TimeToTheRoom() {
    const TemporaryFolder data;
    const auto start = std::chrono::steady_clock::now();
    RunDrive({"--data", data.Path().string()},
             fmt::format("monkey {}\nenter Tiba 2\nwait 3\nstate\nquit\n", kLongestMischief / 2));
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

Life Draw(std::mt19937& chance, std::uint32_t seed, std::chrono::milliseconds timeToTheRoom) {
    const auto& babies = EnumValues<Babyes>();
    const auto& needs = EnumValues<Task>();
    std::uniform_real_distribution<float> mischief(0, kLongestMischief);
    const bool isInTheStay = seed / 2 % 2 == 1;
    const auto latest = isInTheStay ? kLongestStayMs : timeToTheRoom.count();
    return {.seed = seed,
            .isOlder = seed % 2 == 1,
            .baby = EnumName(babies[chance() % (babies.size() - 1)]),            // All but `None`.
            .need = static_cast<int>(needs[1 + chance() % (needs.size() - 1)]),  // All but `None`.
            .mischief = mischief(chance),
            .isInTheStay = isInTheStay,
            .killedAfter = std::chrono::milliseconds(chance() % std::max<long>(latest, 1))};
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
    const std::chrono::milliseconds timeToTheRoom = TimeToTheRoom();
    int reached = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const Life life = Draw(chance, static_cast<std::uint32_t>(kill), timeToTheRoom);
        const TemporaryFolder& data = saves[life.isOlder];
        const ProcessResult killed =
            KillDrive(life.Options(data), life.Script(), life.isInTheStay ? "\"scene\"" : "", life.killedAfter);

        if (const std::string scene = ReachedScene(killed); !scene.empty()) {
            ++reached;
            // The arrival saves the room and the baby that it was entered for in one record.
            const std::string saved = SavedRecord(data);
            EXPECT_THAT(saved, testing::HasSubstr(fmt::format("<CurentScene>{}</CurentScene>", scene)))
                << life.Replay();
            EXPECT_THAT(saved, testing::HasSubstr(fmt::format("<ChoosedBabyes>{}</ChoosedBabyes>", life.baby)))
                << life.Replay();
        }
        const ProcessResult reloaded = RunDrive(life.Options(data), "state\nquit\n");
        ASSERT_EQ(reloaded.exitCode, 0) << life.Replay() << '\n' << reloaded.log;
        for (const char* damage : kDamage)
            ASSERT_THAT(reloaded.log, testing::Not(testing::HasSubstr(damage))) << life.Replay();
        ASSERT_THAT(reloaded.output, testing::HasSubstr("\"errors\":0")) << life.Replay() << '\n' << reloaded.log;
    }
    // Those in the stay always find the room reached.
    EXPECT_GE(reached, Kills() / 2);
    fmt::print("{} kills, {} of them after the room was reached\n", Kills(), reached);
}

}  // namespace
}  // namespace nursery
