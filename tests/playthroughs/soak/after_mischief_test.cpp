#include <cstdlib>

#include "game/state/needs/task.h"
#include "tests/harness/players/bathroom_player.h"
#include "tests/harness/players/bedroom_player.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/gameroom_player.h"
#include "tests/harness/players/house_player.h"
#include "tests/harness/players/kitchen_player.h"

namespace nursery {
namespace {

/// Long enough to wander through the menu, the house and several rooms, pausing, leaving and coming back.
constexpr float kMischiefSeconds = 300;

/// The bath ends at the diaper table.
void PlayBathAndDiapers(Game& game) {
    PlayBathroom(game);
    PlayDiapers(game);
}

struct Room {
    const char* name;
    Task need;
    void (*play)(Game&);
};

constexpr Room kRooms[] = {
    {"Kitchen", Task::KitchenPorrige, PlayKitchen}, {"Bathroom", Task::BathRoom, PlayBathAndDiapers},
    {"Diapers", Task::Diapers, PlayDiapers},        {"Bedroom", Task::BedoomNight, PlayBedroom},
    {"GameRoom", Task::GameRoom, PlayGameRoom},
};

struct Visit {
    Room room;
    int framesPerSecond;
    std::uint32_t seed;
};

std::string NameOf(const testing::TestParamInfo<Visit>& info) {
    return fmt::format("{}At{}Seed{}", info.param.room.name, info.param.framesPerSecond, info.param.seed);
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Each room at both rates on a seed of its own, from 101. NURSERY_MISCHIEF_SEEDS=N plays each of them on N seeds
/// from NURSERY_MISCHIEF_FROM instead.
std::vector<Visit> Visits() {
    const int seeds = FromEnvironment("NURSERY_MISCHIEF_SEEDS", 0);
    const int first = FromEnvironment("NURSERY_MISCHIEF_FROM", 1);
    std::vector<Visit> visits;
    std::uint32_t seed = 100;
    for (const Room& room : kRooms) {
        for (const int framesPerSecond : {20, 144}) {
            if (seeds == 0) visits.push_back({room, framesPerSecond, ++seed});
            for (int extra = 0; extra < seeds; ++extra)
                visits.push_back({room, framesPerSecond, static_cast<std::uint32_t>(first + extra)});
        }
    }
    return visits;
}

class AfterMischief : public testing::TestWithParam<Visit> {};

// The monkey goes where it likes and leaves the game wherever it was; the room must still play to its end from there.
TEST_P(AfterMischief, TheRoomIsFinishedAndLeft) {
    const Visit visit = GetParam();
    Game game({.seed = visit.seed, .framesPerSecond = visit.framesPerSecond});
    game.WaitForScene("MainMenu");
    game.PlayMonkey(kMischiefSeconds, /*staysInScene=*/false);
    game.Look("after the mischief");
    game.Enter("Panda", static_cast<int>(visit.room.need));
    visit.room.play(game);
    game.WaitForScene(house_player::kHouse);
    game.Look("home again");
}

INSTANTIATE_TEST_SUITE_P(Rooms, AfterMischief, testing::ValuesIn(Visits()), NameOf);

}  // namespace
}  // namespace nursery
