#pragma once

#include <functional>
#include <span>

#include "tests/harness/game.h"

namespace nursery::paces {

/// A child in one room: whether the visit is still there, one move of a child who does what the room asks, and the
/// rest of the visit, played to its end and out of the room.
struct Child {
    std::function<bool()> isThere;
    std::function<void()> act;
    std::function<void()> finish;
};

/// A room of either generation, the hubs and the aquarium's tanks among them.
struct Room {
    const char* name;
    bool isOlder;
    /// Bouts of mischief, each followed by a move of the child.
    int bouts;
    /// Comes into the room by the way a child does, and gives the child who plays it.
    Child (*enter)(Game& game);
};

std::span<const Room> Rooms();

}  // namespace nursery::paces
