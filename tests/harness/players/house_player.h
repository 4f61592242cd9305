#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/game.h"

/// Plays the house by touch. Babies go by their names ("Panda"), and everything else by its path.
namespace nursery::house_player {

inline const std::string kHouse = "NewSelectionMenu";
inline constexpr std::string_view kBedSwitch = "Panel/Switch";
inline constexpr std::string_view kRewardTick = "RewardPanel/Panel/Box/Ok";
/// The stretches of the house that have a room's zone, from left to right.
inline const std::vector<std::string> kStretchesWithRooms = {"Kitchen", "Bedroom", "Bathroom", "ChangingCorner",
                                                             "Playroom"};

/// Where the house's camera is, left to right.
float CameraX();

/// Where the house's camera stands to have that x in the middle of the screen, as far as the house's ends allow.
float CameraXCentring(const Game& game, float x);

/// A point of the bare floor at the very bottom of the window, that share of its width from the left, where nothing
/// but the house takes a drag.
Vec2 OnTheFloor(float share);

/// Drags the floor from one share of the window's width to another, and lets go: the house scrolls.
void Swipe(Game& game, float from, float to);

/// Waits for the house, takes a reward if there is one, and gets past the first visit's tip. The bed panel ends shut.
void Arrive(Game& game);

/// Swipes until the object is in the middle of the screen, or the house ends.
void PanTo(Game& game, std::string_view path);

/// Opens or shuts the bed panel, unless it is so already.
void SetBedPanel(Game& game, bool isOpen);

/// Finds the baby, in the house or in the bed panel, and keeps the finger down on it.
void PickUp(Game& game, const std::string& baby);

/// Takes what the finger carries to the object's drop area, scrolling at an edge if need be, and lets go.
void DropOn(Game& game, std::string_view path);

void Carry(Game& game, const std::string& baby, std::string_view to);

/// Carries the baby into the zone of "Kitchen", "Bedroom", "Bathroom", "ChangingCorner" or "Playroom", and taps its go
/// button. The room is loading when this returns.
void SendToRoom(Game& game, const std::string& baby, const std::string& stretch);

/// Waits while a baby sits in a room's zone, whose ring then fills and starts that room by itself: until the room is
/// loading. Whoever put it there, a child does not pick up another baby while a ring fills.
void AwaitRoomSetGoing(Game& game);

/// Gets the baby out of bed if need be, and taps its cloud. Its room starts by itself a little later.
void TapCloud(Game& game, const std::string& baby);

}  // namespace nursery::house_player
