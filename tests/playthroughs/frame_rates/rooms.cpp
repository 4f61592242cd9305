#include "tests/playthroughs/frame_rates/rooms.h"

#include <map>
#include <memory>

#include "game/state/needs/task.h"
#include "tests/harness/players/aquarium_player.h"
#include "tests/harness/players/bathroom_player.h"
#include "tests/harness/players/bedroom_player.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/gameroom_player.h"
#include "tests/harness/players/house_player.h"
#include "tests/harness/players/kitchen_player.h"
#include "tests/harness/players/older_kitchen_player.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"
#include "tests/playthroughs/older_hub/hub_visit.h"

namespace nursery::paces {
namespace {

using house_player::kHouse;

constexpr float kGlance = 0.25f;
/// The tanks' skip buttons come after half a minute; a child who waits for one taps it.
constexpr float kSkipPatience = 60;
const std::string kDiapers = "Diapers";
/// Fifteen bouts of three seconds meet every toy and step of a room.
constexpr int kBouts = 15;
/// Eight stay clear of the skip button, which leads out of a tank after half a minute.
constexpr int kTankBouts = 8;

bool IsIn(std::string_view scene) {
    return probe::SceneName() == scene && !probe::IsLoading();
}

/// Until the scene has been left and the next one has come.
void WaitToLeave(Game& game, const std::string& scene) {
    game.WaitUntil([&] { return probe::SceneName() != scene && !probe::IsLoading(); }, "the way out of " + scene);
}

/// The bath of either generation ends at the changing table, which leads on to the house or the hub.
void PlayOnFromTheBath(Game& game) {
    game.WaitForScene(kDiapers);
    PlayDiapers(game);
}

/// Comes into the room for that need, as the hub sends a baby there, with a child who plays it with the room's player
/// until the scene is left and then does what comes after.
template <class Player>
Child Visit(Game& game, const std::string& baby, Task need, const std::string& scene,
            std::function<void(Game&)> after) {
    game.Enter(baby, static_cast<int>(need));
    game.WaitForScene(scene);
    auto player = std::make_shared<Player>(game);
    return {
        .isThere = [scene] { return IsIn(scene); },
        .act = [player] { player->Act(); },
        .finish =
            [&game, player, scene, after = std::move(after)] {
                player->PlayUntil([&] { return !IsIn(scene); }, "the end of the visit");
                WaitToLeave(game, scene);
                after(game);
            },
    };
}

void BackInTheHouse(Game& game) {
    game.WaitForScene(kHouse);
}

// The younger generation.

template <class Player>
Child YoungerVisit(Game& game, Task need, const std::string& scene, std::function<void(Game&)> after = BackInTheHouse) {
    return Visit<Player>(game, "Panda", need, scene, std::move(after));
}

Child Kitchen(Game& game) {
    return YoungerVisit<KitchenPlayer>(game, Task::KitchenPorrige, "Kitchen");
}
Child KitchenBottle(Game& game) {
    return YoungerVisit<KitchenPlayer>(game, Task::KitchenBottle, "Kitchen");
}
Child Bathroom(Game& game) {
    return YoungerVisit<BathroomPlayer>(game, Task::BathRoom, "BathsRoom", PlayOnFromTheBath);
}
Child BedroomNight(Game& game) {
    return YoungerVisit<BedroomPlayer>(game, Task::BedoomNight, "Bedroom");
}
Child BedroomDay(Game& game) {
    return YoungerVisit<BedroomPlayer>(game, Task::BedRoomDay, "Bedroom");
}
Child GameRoom(Game& game) {
    return YoungerVisit<GameRoomPlayer>(game, Task::GameRoom, "GameRoom");
}

Child Diapers(Game& game) {
    game.Enter("Panda", static_cast<int>(Task::Diapers));
    game.WaitForScene(kDiapers);
    return {
        .isThere = [] { return IsIn(kDiapers); },
        .act = [&game] { PlayDiapersStep(game); },
        .finish = [&game] { PlayDiapers(game); },
    };
}

/// Where the tank's skip button leads.
void Skip(Game& game, const std::string& tank) {
    game.WaitUntil([&] { return game.IsTarget("Hud/Skip") || !IsIn(tank); }, "the skip button", kSkipPatience);
    if (IsIn(tank)) game.Tap("Hud/Skip");
    WaitToLeave(game, tank);
}

void PlayCleaning(Game& game) {
    aquarium_player::WipeGlass(game);
    aquarium_player::FeedDuckweed(game);
    aquarium_player::FetchTrash(game);
    game.WaitForScene("AquariumDecor");
}

void PlayDecor(Game& game) {
    aquarium_player::OpenCategory(game, "GrottoPanel");
    aquarium_player::Place(game, "Grotto2", "Decor/Grotto");
    Skip(game, "AquariumDecor");
    game.WaitForScene("AquariumFeeding");
}

void PlayFeeding(Game& game) {
    aquarium_player::ChooseFish(game, "Fish2");
    aquarium_player::FeedFish(game, "Jar4");
    Skip(game, "AquariumFeeding");
    BackInTheHouse(game);
}

/// The monkey may have skipped the tank already: then the child only waits for what comes next.
Child Tank(Game& game, const char* button, const std::string& scene, void (*play)(Game&)) {
    aquarium_player::EnterFromHouse(game, button);
    game.WaitForScene(scene);
    return {
        .isThere = [scene] { return IsIn(scene); },
        .act = [&game] { game.Wait(kGlance); },
        .finish =
            [&game, scene, play] {
                if (IsIn(scene)) return play(game);
                game.WaitUntil([] { return !probe::IsLoading(); }, "the next scene");
            },
    };
}

Child Cleaning(Game& game) {
    return Tank(game, "Cleaning", "AquariumCleaning", PlayCleaning);
}
Child Decorating(Game& game) {
    return Tank(game, "Decorating", "AquariumDecor", PlayDecor);
}
Child Feeding(Game& game) {
    return Tank(game, "Feeding", "AquariumFeeding", PlayFeeding);
}

/// The room that the monkey sent a baby to from the house, played to its end.
void PlayWhereTheMonkeyWent(Game& game) {
    static const std::map<std::string, void (*)(Game&)> kPlayers{
        {"Kitchen", PlayKitchen},
        {"BathsRoom",
         [](Game& game) {
             PlayBathroom(game);
             PlayOnFromTheBath(game);
         }},
        {"Diapers", PlayDiapers},
        {"Bedroom", PlayBedroom},
        {"GameRoom", PlayGameRoom},
        {"AquariumCleaning", [](Game& game) { Skip(game, "AquariumCleaning"); }},
        {"AquariumDecor", [](Game& game) { Skip(game, "AquariumDecor"); }},
        {"AquariumFeeding", [](Game& game) { Skip(game, "AquariumFeeding"); }},
    };
    for (int room = 0; room < 4 && !IsIn(kHouse); ++room) {
        game.WaitUntil([] { return !probe::IsLoading(); }, "the room");
        const auto found = kPlayers.find(probe::SceneName());
        if (found == kPlayers.end()) game.Stuck("a room that a child can play");
        found->second(game);
    }
    house_player::Arrive(game);
}

Child House(Game& game) {
    game.WaitForScene("MainMenu");
    game.Tap("Hud/Play");
    house_player::Arrive(game);
    return {
        .isThere = [] { return IsIn(kHouse); },
        .act = [&game] { game.Wait(kGlance); },
        .finish =
            [&game] {
                // A baby that the monkey put in a room's zone, or whose cloud it tapped, goes to its room a little
                // later.
                house_player::AwaitRoomSetGoing(game);
                if (!IsIn(kHouse)) PlayWhereTheMonkeyWent(game);
                house_player::SendToRoom(game, "Panda", "Kitchen");
                game.WaitForScene("Kitchen");
            },
    };
}

// The older generation. A visit from the hub leads back to it.

void BackInTheHub(Game& game) {
    if (IsIn(kDiapers)) PlayDiapers(game);
    game.WaitForScene(hub::kOlderHub);
}

template <class Player>
Child OlderVisit(Game& game, Task need, const std::string& scene, std::function<void(Game&)> after = BackInTheHub) {
    return Visit<Player>(game, "Unicorn", need, scene, std::move(after));
}

Child OlderKitchen(Game& game) {
    return OlderVisit<kitchen::OlderKitchenPlayer>(game, Task::KitchenPorrige, "Kitchen");
}
Child OlderKitchenBottle(Game& game) {
    return OlderVisit<kitchen::OlderKitchenPlayer>(game, Task::KitchenBottle, "Kitchen");
}
Child OlderBathroom(Game& game) {
    return OlderVisit<bathroom::OlderBathChild>(game, Task::BathRoom, "BathsRoom", [](Game& game) {
        PlayOnFromTheBath(game);
        BackInTheHub(game);
    });
}
Child OlderBedroomNight(Game& game) {
    return OlderVisit<bedroom::OlderBedtimeChild>(game, Task::BedoomNight, "Bedroom");
}
Child OlderBedroomDay(Game& game) {
    return OlderVisit<bedroom::OlderBedtimeChild>(game, Task::BedRoomDay, "Bedroom");
}
Child OlderGameRoom(Game& game) {
    return OlderVisit<gameroom::older::OlderPlayroomChild>(game, Task::GameRoom, "GameRoom");
}

/// The older room that the monkey sent a baby to from the hub, played to its end.
void PlayWhereTheMonkeyWentOlder(Game& game) {
    game.WaitUntil([] { return !probe::IsLoading(); }, "the room");
    const std::string scene = probe::SceneName();
    if (scene == "Kitchen") kitchen::OlderKitchenPlayer(game).PlayToEnd();
    if (scene == "BathsRoom") {
        bathroom::OlderBathChild(game).PlayUntil([] { return !IsIn("BathsRoom"); }, "the end of the bath");
        PlayOnFromTheBath(game);
    }
    if (scene == "Bedroom") bedroom::OlderBedtimeChild(game).PlayUntil([] { return !IsIn("Bedroom"); }, "the night");
    if (scene == "GameRoom") {
        gameroom::older::OlderPlayroomChild(game).PlayUntil([] { return !IsIn("GameRoom"); }, "the end of the game");
    }
    BackInTheHub(game);
}

Child OlderHub(Game& game) {
    hub::Visit(game);
    return {
        .isThere = [] { return IsIn(hub::kOlderHub); },
        .act = [&game] { game.Wait(kGlance); },
        .finish =
            [&game] {
                game.WaitUntil([] { return !probe::IsLoading(); }, "the end of a change of scene");
                if (!IsIn(hub::kOlderHub)) PlayWhereTheMonkeyWentOlder(game);
                hub::Visit(game);
                if (game.IsTarget("Gift/Panel/Box/Ok")) game.Tap("Gift/Panel/Box/Ok");
                game.Tap(hub::ButtonOf(hub::BabiesWithTask().at(0)));
                WaitToLeave(game, hub::kOlderHub);
            },
    };
}

constexpr Room kRooms[] = {
    {"House", false, kBouts, House},
    {"Kitchen", false, kBouts, Kitchen},
    {"KitchenBottle", false, kBouts, KitchenBottle},
    {"Bathroom", false, kBouts, Bathroom},
    {"Diapers", false, kBouts, Diapers},
    {"BedroomNight", false, kBouts, BedroomNight},
    {"BedroomDay", false, kBouts, BedroomDay},
    {"GameRoom", false, kBouts, GameRoom},
    {"Cleaning", false, kTankBouts, Cleaning},
    {"Decorating", false, kTankBouts, Decorating},
    {"Feeding", false, kTankBouts, Feeding},
    {"OlderHub", true, kBouts, OlderHub},
    {"OlderKitchen", true, kBouts, OlderKitchen},
    {"OlderKitchenBottle", true, kBouts, OlderKitchenBottle},
    {"OlderBathroom", true, kBouts, OlderBathroom},
    {"OlderBedroomNight", true, kBouts, OlderBedroomNight},
    {"OlderBedroomDay", true, kBouts, OlderBedroomDay},
    {"OlderGameRoom", true, kBouts, OlderGameRoom},
};

}  // namespace

std::span<const Room> Rooms() {
    return kRooms;
}

}  // namespace nursery::paces
