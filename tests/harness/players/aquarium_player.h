#pragma once

#include <string>
#include <string_view>

#include "tests/harness/game.h"

/// Plays the aquarium scenes by touch. Icons and places go by their paths' ends ("Grotto3", "Decor/Grotto").
namespace nursery::aquarium_player {

/// The house's tank buttons: "Cleaning", "Decorating" and "Feeding".
inline constexpr std::string_view kTank = "LivingRoom/Aquarium";

/// From the main menu by its play button, unless the house is there already; past the reward and the tip.
void GoToHouse(Game& game);

/// From the house (or the main menu): pans to the tank, taps it and taps that button. The scene is loading when this
/// returns.
void EnterFromHouse(Game& game, std::string_view button);

/// Taps a category ("GrottoPanel") and waits until its inventory stands still, ready.
void OpenCategory(Game& game, std::string_view category);

/// Keeps a finger on the icon and moves it onto the place, without letting go.
void CarryTo(Game& game, std::string_view icon, std::string_view place);

/// Drags the icon onto its place and waits until it has landed there.
void Place(Game& game, std::string_view icon, std::string_view place);

}  // namespace nursery::aquarium_player
