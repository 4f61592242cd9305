/*
 * Gives the bedroom tests a game with its player, shortcuts to begin a visit at a chosen row and
 * to leave it, and short ways to the baby, the gauge and the music.
 */
#pragma once

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/bedroom_controller.h"
#include "game/state/needs/task.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/bedroom_player.h"

namespace nursery::bedroom {

inline constexpr Task kNight = Task::BedoomNight;
inline constexpr Task kDay = Task::BedRoomDay;

/// A game in the bedroom, with a player at hand.
class Bedtime : public Game {
public:
    using Game::Game;

    // Built after the Game base that it is given; the inherited constructors run this initialiser
    // too.
    BedroomPlayer player{*this};

    // Returns the saved counter itself, so callers can write to it. Any task other than kNight
    // means the day's counter.
    static int& Row(Task visit) {
        return visit == kNight ? Progress::game().BedroomMGCounter_Night : Progress::game().BedroomMGCounter_Day;
    }

    void Begin(Task visit, int row, const std::string& baby = "Tiba") {
        // Written before entering, so that the scene finds the row when it starts.
        Row(visit) = row;
        Enter(baby, static_cast<int>(visit));
    }

    void PlayUpTo(const std::string& target) {
        player.PlayUntil([&] { return IsTarget(target); }, target);
    }

    void TapTimes(std::string_view path, int times) {
        for (int tap = 0; tap < times; ++tap) Tap(path);
    }

    void GoHome() {
        Tap("Home");
        WaitForScene("NewSelectionMenu");
    }

    Sprite SpriteOf(std::string_view path) const { return Find(path).Get<SpriteRenderer>().sprite; }

    // This and Vivacity go through the bedroom's controller, so they need that scene to be there;
    // Music does not.
    static BedRoomPerson& Baby() { return BedroomController::instance->SelectedBaby().Get<BedRoomPerson>(); }
    static float Vivacity() { return BedroomController::instance->Slider->Value(); }
    static AudioStreamContainer& Music() { return *AudioController::GetGroup(StreamGroup::MUSIC); }
};

}  // namespace nursery::bedroom
