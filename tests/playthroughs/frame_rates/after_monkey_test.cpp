#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tests/harness/older_rooms.h"
#include "tests/playthroughs/frame_rates/rooms.h"

namespace nursery::paces {
namespace {

constexpr float kBoutSeconds = 3;

struct Pace {
    const Room* room;
    int framesPerSecond;
    const char* language;
    std::uint32_t seed;
};

std::string NameOf(const testing::TestParamInfo<Pace>& info) {
    const Pace& pace = info.param;
    return fmt::format("{}At{}In{}Seed{}", pace.room->name, pace.framesPerSecond, pace.language, pace.seed);
}

const Room& RoomNamed(std::string_view name) {
    const auto found = std::ranges::find(Rooms(), name, &Room::name);
    if (found == Rooms().end()) throw std::invalid_argument(fmt::format("There is no room {}", name));
    return *found;
}

/// The cases that once stuck: cheap enough for every run.
std::vector<Pace> CasesThatStuck() {
    // A toy picked during a throw played after the list had been shut, and the pistol's button then locked the rest.
    const Room& bath = RoomNamed("OlderBathroom");
    // The monkey left a baby in the changing table's zone, whose ring started that room under the child's finger.
    const Room& house = RoomNamed("House");
    return {{&bath, 20, "English", 13}, {&bath, 30, "Russian", 13}, {&house, 20, "English", 139}};
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// The frame rates in NURSERY_PACE_RATES, a list such as "20,144"; the slowest and the fastest that the game meets,
/// and 30, unless told.
std::vector<int> FrameRates() {
    const char* listed = std::getenv("NURSERY_PACE_RATES");
    std::vector<int> rates;
    std::istringstream list(listed ? listed : "20,30,144");
    for (std::string rate; std::getline(list, rate, ',');) rates.push_back(std::stoi(rate));
    return rates;
}

/// Every room, hub and tank once at the slowest and the fastest rate that the game meets, on one seed: each takes
/// well under a second of the machine, so every run of the suite sees that all of them still finish there.
std::vector<Pace> EveryRoomAtBothEnds() {
    constexpr int kSlowest = 20;
    constexpr int kFastest = 144;
    constexpr std::uint32_t kSeed = 1;
    std::vector<Pace> paces = CasesThatStuck();
    for (const Room& room : Rooms()) {
        paces.push_back({&room, kSlowest, "English", kSeed});
        paces.push_back({&room, kFastest, "Russian", kSeed});
    }
    return paces;
}

/// NURSERY_PACE_SEEDS=N plays every room at each frame rate in both languages, on N seeds from NURSERY_PACE_FROM
/// (1 unless told). Without it the cases that once stuck are played, and every room at both ends of the rates.
std::vector<Pace> Paces() {
    const int seeds = FromEnvironment("NURSERY_PACE_SEEDS", 0);
    const int first = FromEnvironment("NURSERY_PACE_FROM", 1);
    std::vector<Pace> paces;
    if (seeds == 0) return EveryRoomAtBothEnds();
    for (const Room& room : Rooms()) {
        for (const int framesPerSecond : FrameRates()) {
            for (const char* language : {"English", "Russian"}) {
                for (int seed = first; seed < first + seeds; ++seed)
                    paces.push_back({&room, framesPerSecond, language, static_cast<std::uint32_t>(seed)});
            }
        }
    }
    return paces;
}

/// The monkey may leave the pause dialog open, which not every room's player expects. It may also be on its way out.
void ShutPauseDialog(Game& game) {
    constexpr float kDialogSettles = 0.5f;
    game.Wait(kDialogSettles);
    for (const probe::Target& target : probe::Targets()) {
        if (target.name.ends_with("Dialog/Resume")) return game.TapAt(target.box.Center());
    }
}

class AfterTheMonkey : public testing::TestWithParam<Pace> {};

// Mischief in bouts, each followed by a move of a child who does what the room asks, so that the monkey meets every
// toy and step at a low frame rate. A room that takes no touch but the ways out, or waits for ever, fails here.
TEST_P(AfterTheMonkey, TheRoomIsStillFinishedAndLeft) {
    const Pace& pace = GetParam();
    DriverOptions options{.seed = pace.seed, .framesPerSecond = pace.framesPerSecond, .language = pace.language};
    Game game(pace.room->isOlder ? Older(options) : options);
    const Child child = pace.room->enter(game);
    for (int bout = 0; bout < pace.room->bouts && child.isThere(); ++bout) {
        game.PlayMonkey(kBoutSeconds);
        ShutPauseDialog(game);
        if (child.isThere()) child.act();
    }
    game.Look("after the mischief");
    child.finish();
    game.Look("afterwards");
}

INSTANTIATE_TEST_SUITE_P(Rooms, AfterTheMonkey, testing::ValuesIn(Paces()), NameOf);

}  // namespace
}  // namespace nursery::paces
