#pragma once

#include "engine/ui/canvas.h"
#include "game/state/record/progress.h"
#include "game/state/room/room_kit.h"
#include "tests/harness/game.h"

namespace nursery {

/// A small room on the kit, in the game room's place. Each of its three chores is done by a tap on its start button.
class Porch : public testing::Test {
protected:
    static constexpr int kFinale = 3;
    static constexpr float kFinaleDelay = 2;

    Porch();

    void Enter(const std::string& baby) { game.Enter(baby, static_cast<int>(Task::GameRoom)); }
    void WaitForTurn(const std::string& minigame);
    void Play(const std::string& chore);
    void WaitForHouse() { game.WaitForScene("NewSelectionMenu"); }

    Game game;
    /// Set it before entering.
    RenderMode canvasMode = RenderMode::Overlay;
    GameRecord& record = Progress::game();
};

}  // namespace nursery
