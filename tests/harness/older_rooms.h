#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/services/scenes/scenes.h"
#include "tests/harness/game.h"

namespace nursery {

/// For a game of the older generation: `Game game(Older());`. `Game::Enter` then makes a visit from the hub.
DriverOptions Older(DriverOptions options = {});

// No menu leads to these two modes, so they are set in the record.

/// Starts that step (0 to 6) of the scripted campaign, whose rooms lead on through the top panel.
void EnterCampaign(Game& game, const std::string& baby, int step);
void EnterFreePlay(Game& game, const std::string& baby, Scenes room);

/// The name of the picture that the baby is thinking of; empty while no cloud shows.
std::string CloudWish();
/// Where the cloud's picture is in the window; throws while no cloud shows one.
Vec2 CloudPicturePlace();
/// Waits for the top panel, and tells whether the cloud's picture stands far enough below its buttons for the whole
/// cloud to be seen: it reaches about a third of a button's height above its picture.
bool IsCloudClearOfTopPanel(Game& game);
/// Plays on with a room's player (`player.PlayUntil`), noting each picture that the cloud shows, and looking at it,
/// until `isOver`.
template <class Player>
std::vector<std::string> PlayNotingWishes(Game& game, Player& player, const std::function<bool()>& isOver,
                                          std::string_view what) {
    // Until the cloud shows its picture. The baby's wanting loop begins about as the cloud does, and blinks 1.33 s
    // into it: a picture then would show it asleep.
    constexpr float kPictureSeconds = 2;
    std::vector<std::string> wishes;
    player.PlayUntil(
        [&] {
            const std::string wish = CloudWish();
            if (!wish.empty() && (wishes.empty() || wishes.back() != wish)) {
                wishes.push_back(wish);
                game.Wait(kPictureSeconds);
                game.Look("asks for " + wish);
            }
            return isOver();
        },
        what);
    return wishes;
}

/// The same with the room's own player.
template <class Room>
std::vector<std::string> PlayNotingWishes(Room& room, const std::function<bool()>& isOver, std::string_view what) {
    return PlayNotingWishes(room, room, isOver, what);
}

/// Taps the top panel's one open button, as soon as there is one, and waits for that room.
void FollowTopPanel(Game& game);

}  // namespace nursery
