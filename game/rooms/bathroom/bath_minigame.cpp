/*
 * Opens a bath minigame's turn, shows it at most once in that turn, and can pass the turn on
 * without finishing the step.
 */
#include "game/rooms/bathroom/bath_minigame.h"

#include <utility>

#include "framework/core/timing/delayed_call_handler.h"

namespace nursery::bathroom {

void BathMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isShown = false;
    const auto showUnlessDone = [this] {
        if (!_isShown) ShowMinigame();
    };
    DelayedCallHandler::Invoke(Bind(this, showUnlessDone), Prompt());
}

void BathMinigame::ShowMinigame() {
    // AcceptShow() is asked first, so a refused call leaves `_isShown` false and a later one can
    // still show.
    if (AcceptShow() && !std::exchange(_isShown, true)) Show();
}

void BathMinigame::BeginAndShow() {
    BaseMiniGame::BeginMinigameSelection();
    _isShown = false;
    ShowMinigame();
}

void BathMinigame::HandOverTo(BaseMiniGame& next) {
    EnabledState = false;
    SetButtonSelectedState(false);
    OnAllowMinigameSelection.Raise();
    if (_beginsNext) next.BeginMinigameSelection();
}

}  // namespace nursery::bathroom
