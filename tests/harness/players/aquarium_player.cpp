#include "tests/harness/players/aquarium_player.h"

#include "tests/harness/players/house_player.h"

namespace nursery::aquarium_player {
namespace {

constexpr float kSlideSeconds = 0.35f;
/// The glide, the pulse and a breath.
constexpr float kLandingSeconds = 1.5f;

}  // namespace

void GoToHouse(Game& game) {
    if (probe::SceneName() == house_player::kHouse) return;
    game.WaitForScene("MainMenu");
    game.Tap("Hud/Play");
    house_player::Arrive(game);
}

void EnterFromHouse(Game& game, std::string_view button) {
    GoToHouse(game);
    house_player::Arrive(game);
    house_player::PanTo(game, kTank);
    const std::string path = std::string(kTank) + "/Buttons/" + std::string(button);
    if (!game.IsActive(path)) game.Tap(kTank);
    game.Tap(path);
}

void OpenCategory(Game& game, std::string_view category) {
    game.Tap(category);
    const std::string shelf = std::string(category.substr(0, category.find("Panel"))) + "Inventory";
    game.Wait(1.6f);  // The old inventory slides out and the new one in.
    game.WaitForTarget(shelf + "/Icons/" + std::string(category.substr(0, category.find("Panel"))) + "1");
}

void CarryTo(Game& game, std::string_view icon, std::string_view place) {
    game.Grab(icon);
    game.SlideTo(game.PlaceOf(place), kSlideSeconds);
}

void Place(Game& game, std::string_view icon, std::string_view place) {
    CarryTo(game, icon, place);
    game.Release();
    game.Wait(kLandingSeconds);
}

}  // namespace nursery::aquarium_player
