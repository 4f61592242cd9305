/*
 * Starts a game room visit at a chosen row of the saved progress and lets the player act until a
 * named target turns up.
 */
#pragma once

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_controller.h"
#include "game/state/needs/task.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/gameroom_player.h"

namespace nursery::gameroom {

inline constexpr int kPlayStep = static_cast<int>(Task::GameRoom);

/// A game in the game room, with a player at hand.
class Playroom : public Game {
public:
    using Game::Game;

    // Built after the Game base, so the game it is handed is already constructed.
    GameRoomPlayer player{*this};

    static int& Row() { return Progress::game().GameRoomMGCounter; }

    // The row is stored before entering, so that the visit starts from it.
    void Begin(int row, const std::string& baby = "Tiba") {
        Row() = row;
        Enter(baby, kPlayStep);
    }

    void PlayUpTo(const std::string& target) {
        player.PlayUntil([&] { return IsTarget(target); }, target);
    }

    void GoHome() {
        Tap("Home");
        WaitForScene("NewSelectionMenu");
    }

    // Goes through the room's controller, so it needs the game room to be loaded.
    static BaseMiniGamePerson& Baby() { return GameRoomController::instance->SelectedBaby(); }
    static AudioStreamContainer& Music() { return *AudioController::GetGroup(StreamGroup::MUSIC); }
};

}  // namespace nursery::gameroom
