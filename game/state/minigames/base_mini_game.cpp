/*
 * Keeps a minigame's turn in `EnabledState`: `BeginMinigameSelection` opens it, `AcceptShow`
 * refuses or marks a choice by it, and `ReportFinished` closes it.
 */
#include "game/state/minigames/base_mini_game.h"

namespace nursery {

void BaseMiniGame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    _minigameIndex = gameIndex;
    _minigamePerson = miniGamePerson;
}

void BaseMiniGame::BeginMinigameSelection() {
    OnMinigameStarted.Raise(*this);
    EnabledState = true;
}

void BaseMiniGame::SetButtonSelectedState(bool selectedState) {
    if (_startGameButton) _startGameButton->SetSelectedState(selectedState);
}

bool BaseMiniGame::AcceptShow() {
    if (!EnabledState) {
        // A quick child can tap before the room has handed out its baby.
        if (_minigamePerson) _minigamePerson->PlayFailReaction();
        return false;
    }
    SetButtonSelectedState(true);
    return true;
}

void BaseMiniGame::ReportFinished(bool result) {
    EnabledState = false;
    SetButtonSelectedState(false);
    ClearTurn();
    // Comes last, so a handler that begins the next turn straight away does not have its new state
    // cleared by the lines above.
    OnMinigameFinished.Raise(*this, result);
}

}  // namespace nursery
