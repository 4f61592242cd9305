/*
 * Gives the bathroom tests a Game that can start at a chosen row of minigames, play on to a given
 * target and report the baby's current clip. Begin comes first, since the clip and the gauge are
 * read through the controller's instance, which needs the bathroom to be open.
 */
#pragma once

#include <fmt/ranges.h>

#include "engine/ui/controls/slider.h"
#include "game/rooms/bathroom/bathroom_controller.h"
#include "game/state/needs/task.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/bathroom_player.h"

namespace nursery::bathroom {

// Rows that begin with that minigame, and one that has all four.
inline constexpr int kToysRow = 0;
inline constexpr int kPistolRow = 1;
inline constexpr int kBodyRow = 2;
inline constexpr int kHeadRow = 3;
inline constexpr int kLongRow = 12;

/// A game in the bathroom, with a player at hand.
class Bath : public Game {
public:
    using Game::Game;

    BathroomPlayer player{*this};

    // The row is set before Enter, so that the visit starts with it.
    void Begin(int row, const std::string& baby = "Tiba") {
        Progress::game().BathsRoomMGCounter = row;
        Enter(baby, static_cast<int>(Task::BathRoom));
    }

    void PlayUpTo(const std::string& target) {
        player.PlayUntil([&] { return IsTarget(target); }, target);
    }

    // The lambda keeps a view, not a copy. A temporary string as argument is fine, since it lives
    // until the call returns.
    void WaitForClip(std::string_view clip) {
        WaitUntil([clip] { return Clip() == clip; }, clip);
    }

    std::string Played() const { return fmt::format("{}", fmt::join(player.Played(), " ")); }

    static std::string_view Clip() { return BathroomController::instance->SelectedBaby().NameCurrentAnim(); }
    static float Gauge() { return BathroomController::instance->indicProgressMinigame->Get<Slider>().Value(); }
};

}  // namespace nursery::bathroom
