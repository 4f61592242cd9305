// The whole game as a new player meets it: the garden, the house, every task in its room, and the aquarium.
#include "game/hub/babies/baby_movement.h"
#include "game/hub/beds/characters_panel_holder.h"
#include "game/hub/camera/camera_mover_to_patient_with_task.h"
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

void (*PlayerOf(Task need))(Game&) {
    return std::ranges::find(kStops, need, &Stop::need)->play;
}

bool StandsInTheHouse(const SceneObject& baby) {
    return baby.FindInParents<hub::Bed>() == nullptr;
}

/// The visit must open where the child sees a cloud, if any baby with a need stands in the house: the babies with a
/// need in the bed panel show no cloud. Answers whether one did.
bool ExpectOpeningOnANeedyBaby(Game& game) {
    const auto& babies = game.Find("Camera").Get<hub::CameraMoverToPatientWithTask>()._babySelectMenus;
    const auto needy = std::ranges::find_if(
        babies, [](const auto& baby) { return baby->task() != Task::None && StandsInTheHouse(baby->object()); });
    if (needy == babies.end()) return false;
    const SceneObject& baby = (*needy)->object();
    // Where it was put: it may have stood up and set off since.
    const float placedX = (*needy)->Get<hub::BabyMovement>().startPoint()->position.x;
    EXPECT_NEAR(house_player::CameraX(), house_player::CameraXCentring(game, placedX), 0.05f) << baby.name();
    EXPECT_TRUE(Rect({0, 0}, game.options().size).Contains(game.PlaceOf(baby.name() + "/Cloud"))) << baby.name();
    return true;
}

/// As a child plays: the house's own needs, a cloud tapped, the room played to its end, and back in the house.
TEST(HouseAfterARoom, OpensOnTheFirstNeedyBabyThatStandsInTheHouse) {
    constexpr int kRoomsPerSeed = 3;
    int openedOnACloud = 0;
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Game game({.seed = seed});
        game.WaitForScene("MainMenu");
        game.Tap("Hud/Play");
        for (int room = 0;; ++room) {
            game.WaitForScene(house_player::kHouse);
            if (ExpectOpeningOnANeedyBaby(game)) ++openedOnACloud;
            house_player::Arrive(game);
            game.Look(fmt::format("seed {}, after {} rooms", seed, room));
            if (room == kRoomsPerSeed) break;

            const auto& babies = game.Find("Camera").Get<hub::CameraMoverToPatientWithTask>()._babySelectMenus;
            const auto needy =
                std::ranges::find_if(babies, [](const auto& baby) { return baby->task() != Task::None; });
            ASSERT_NE(needy, babies.end()) << "the house gave nobody a need";
            const Task need = (*needy)->task();
            house_player::TapCloud(game, (*needy)->object().name());
            game.WaitForScene(std::string(EnumName(BabyNeedController::GetTargetScene(need))));
            PlayerOf(need)(game);
        }
    }
    EXPECT_GT(openedOnACloud, 0) << "no visit had a baby with a need in the house";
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
        // A baby in the bed panel shows no cloud, so the house opens elsewhere.
        const std::string_view where = StandsInTheHouse(game.Find(baby)) ? "" : " in bed";
        game.Look(fmt::format("the house, {} needing {}{}", baby, EnumName(stop.need), where));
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
