#pragma once

#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/diapers_player.h"

namespace nursery {

/// The game, with the ways to the changing table.
class DiaperTable : public Game {
public:
    using Game::Game;
    using enum MolloControllerDiapers::Step;

    void EnterForChange(const std::string& baby = "Tiba") { Enter(baby, static_cast<int>(Task::Diapers)); }

    /// Skips the bath itself, which has playthroughs of its own.
    void EnterFromBath(const std::string& baby = "Tiba") {
        Enter(baby, static_cast<int>(Task::BathRoom));
        Open("Diapers");
    }

    static int CurrentStep() { return MolloControllerDiapers::instance->step; }
    static float Gauge() { return ViewDiapers::instance->Gauge().Value(); }

    void PlayTo(int step) {
        for (int tries = 0; CurrentStep() < step; ++tries) {
            if (tries == 200) Stuck("a later step");
            PlayDiapersStep(*this);
        }
    }

    void WaitForStep(int step) {
        WaitUntil([step] { return CurrentStep() == step; }, "a step");
    }

    /// Waits for a finger, and expects it to be the only one and on that object.
    void ExpectHintOn(std::string_view path) {
        EXPECT_LT(glm::distance(WaitForHint(), PlaceOf(path)), 40) << path;
        EXPECT_EQ(probe::Hints().size(), 1u) << path;
    }
};

}  // namespace nursery
