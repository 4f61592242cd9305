// The whole game as a new player meets it: the garden, the house, every task in its room, and the aquarium.
#include "game/state/needs/baby_need_controller.h"
#include "game/state/needs/task.h"
#include "tests/harness/players/aquarium_player.h"
#include "tests/harness/players/bathroom_player.h"
#include "tests/harness/players/bedroom_player.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/gameroom_player.h"
#include "tests/harness/players/house_player.h"
#include "tests/harness/players/kitchen_player.h"
#include "tools/drive/game_probe.h"

namespace nursery {
namespace {

using namespace aquarium_player;

/// For the eye: a picture whenever the room offers the child something new to touch, which is once in every step.
class StepWatch {
public:
    StepWatch(Game& game, std::string room) : _game(game), _room(std::move(room)) {}

    /// True once the room has been left.
    bool IsOver() {
        std::set<std::string> offered;
        for (const probe::Target& target : probe::Targets()) offered.insert(target.name);
        if (!offered.empty() && _seen.insert(offered).second)
            _game.Look(fmt::format("{} step {}", _room, _seen.size()));
        return probe::SceneName() != _room && !probe::IsLoading();
    }

private:
    Game& _game;
    std::string _room;
    std::set<std::set<std::string>> _seen;
};

template <class Player>
void PlayRoom(Game& game, const std::string& room) {
    StepWatch watch(game, room);
    Player(game).PlayUntil([&] { return watch.IsOver(); }, "the end of the " + room);
}

void PlayKitchenRoom(Game& game) {
    PlayRoom<KitchenPlayer>(game, "Kitchen");
}

void PlayBedroomRoom(Game& game) {
    PlayRoom<BedroomPlayer>(game, "Bedroom");
}

void PlayGameRoomRoom(Game& game) {
    PlayRoom<GameRoomPlayer>(game, "GameRoom");
}

void PlayDiaperTable(Game& game) {
    StepWatch watch(game, "Diapers");
    while (!watch.IsOver()) PlayDiapersStep(game);
    house_player::Arrive(game);
}

/// The bath ends at the changing table.
void PlayBathAndDiapers(Game& game) {
    PlayRoom<BathroomPlayer>(game, "BathsRoom");
    PlayDiaperTable(game);
}

struct Stop {
    Task need;
    Babyes baby;
    void (*play)(Game&);
};

/// Every task once, each for another baby than the one before it, so that the reward and the next cloud never meet.
constexpr Stop kStops[] = {
    {Task::KitchenBottle, Babyes::Tiba, PlayKitchenRoom},  {Task::BathRoom, Babyes::Kitty, PlayBathAndDiapers},
    {Task::Diapers, Babyes::Puppy, PlayDiaperTable},       {Task::BedRoomDay, Babyes::Panda, PlayBedroomRoom},
    {Task::BedoomNight, Babyes::Giraffe, PlayBedroomRoom}, {Task::GameRoom, Babyes::Unicorn, PlayGameRoomRoom},
    {Task::KitchenPorrige, Babyes::Tiba, PlayKitchenRoom},
};

/// The house hands out needs at random; the journey names the next one, and leaves no other baby needing anything,
/// so that the house has no surplus to take away. The baby being looked after keeps its need until it is served.
void NeedNext(const Stop& next, Babyes servedNow) {
    for (const Babyes baby : kAllBabies) {
        if (baby != servedNow) BabyNeedController::SetNeed(baby, Task::None);
    }
    BabyNeedController::SetNeed(next.baby, next.need);
}

void PlayTheTank(Game& game) {
    EnterFromHouse(game, "Cleaning");
    game.WaitForScene("AquariumCleaning");
    game.Wait(1);
    game.Look("a dirty tank");
    WipeGlass(game);
    FetchTrash(game);
    FeedDuckweed(game);
    game.WaitForScene("AquariumDecor");
    game.Wait(1);
    game.Look("an empty tank");
    for (const auto& [category, item, place] :
         {std::tuple{"GrottoPanel", "Grotto2", "Decor/Grotto"}, std::tuple{"JugPanel", "Jug3", "Decor/Jug"},
          std::tuple{"StarfishPanel", "Starfish1", "Decor/Starfish"}}) {
        OpenCategory(game, category);
        Place(game, item, place);
    }
    game.Look("a decorated tank");
    game.Tap("Hud/Skip");
    game.WaitForScene("AquariumFeeding");
    ChooseFish(game, "Fish2");
    FeedFish(game);
    game.Look("a fed fish");
    game.Tap("Hud/Skip");
    house_player::Arrive(game);
}

class Journey : public testing::TestWithParam<const char*> {};

TEST_P(Journey, TheGardenTheHouseEveryTaskAndTheTankPlayByTouch) {
    Game game({.language = GetParam()});
    game.WaitForScene("MainMenu");
    game.Wait(1);
    game.Look("the garden");
    NeedNext(kStops[0], kStops[0].baby);
    GoToHouse(game);
    for (size_t i = 0; i < std::size(kStops); ++i) {
        const Stop& stop = kStops[i];
        const std::string baby(EnumName(stop.baby));
        game.Look("the house, " + baby + " needing " + std::string(EnumName(stop.need)));
        house_player::TapCloud(game, baby);
        game.WaitForScene(std::string(EnumName(BabyNeedController::GetTargetScene(stop.need))));
        if (i + 1 < std::size(kStops)) NeedNext(kStops[i + 1], stop.baby);
        stop.play(game);
        house_player::Arrive(game);
        EXPECT_FALSE(BabyNeedController::GetNeedSatisfied(stop.baby)) << "the house paid " << baby;
    }
    PlayTheTank(game);
    game.Look("home again");
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Journey, testing::Values("English", "Russian"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace nursery
