#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The cleaning tank. Each opens its category and brings its tool, so they may be played in any order.

/// Holds a sponge and rubs every dirt patch until the glass is clean.
void WipeGlass(Game& game, std::string_view sponge = "Sponge1");
/// Holds a sponge, rubs those patches below "Dirt" once over, and lets go.
void RubPatches(Game& game, std::string_view sponge, const std::vector<std::string>& patches);
/// Brings a net and has it fetch every trash that is left, one tap at a time.
void FetchTrash(Game& game, std::string_view net = "Net1");
/// Brings a snail and has it eat every duckweed that is left.
void FeedDuckweed(Game& game, std::string_view snail = "Snail1");

// The feeding tank.

/// Opens the fish category and taps that fish's icon.
void ChooseFish(Game& game, std::string_view fish);
/// Opens the jar category, places that jar, taps it once it pulses, and waits until the fish has eaten.
void FeedFish(Game& game, std::string_view jar = "Jar1");

}  // namespace nursery::aquarium_player
