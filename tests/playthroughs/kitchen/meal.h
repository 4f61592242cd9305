/*
 * Gives the kitchen tests a Game that starts a meal on a chosen menu row and plays up to a chosen
 * step. Baby and Satiety go through KitchenController::Instance, so they need the kitchen to be
 * open.
 */
#pragma once

#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/state/needs/task.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/kitchen_player.h"

namespace nursery::kitchen {

inline constexpr Task kBottle = Task::KitchenBottle;
inline constexpr Task kPorridge = Task::KitchenPorrige;

/// A game in the kitchen, with a player at hand.
class Meal : public Game {
public:
    using Game::Game;

    KitchenPlayer player{*this};

    // A reference into the record, so that tests can set the row and later read where it has moved
    // to.
    static int& Row(Task run) {
        return run == kBottle ? Progress::game().KitchenMGCounter_Bottle : Progress::game().KitchenMGCounter_Porridge;
    }

    void Begin(Task run, int row, const std::string& baby = "Tiba") {
        // Must come before Enter, so that the kitchen opens on this row.
        Row(run) = row;
        Enter(baby, static_cast<int>(run));
    }

    void PlayUpTo(const std::string& target) {
        player.PlayUntil([&] { return IsTarget(target); }, target);
    }

    void GoHome() {
        Tap("Home");
        WaitForScene("NewSelectionMenu");
    }

    static KitchenPerson& Baby() { return KitchenController::Instance->SelectedBaby().Get<KitchenPerson>(); }
    static float Satiety() { return KitchenController::Instance->Slider->Value(); }
};

}  // namespace nursery::kitchen
