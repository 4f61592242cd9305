#pragma once

#include "game/state/minigames/base_mini_game.h"

namespace nursery::bathroom {

/// A minigame of the bath. It shows itself when its prompt is over, or sooner from a start button, but only once in a
/// turn: showing again would undo what the child has done.
class BathMinigame : public BaseMiniGame {
public:
    void BeginMinigameSelection() override;
    /// Out of turn it is a wrong choice.
    void ShowMinigame() override;
    /// For a room that has prompted the child itself: the turn opens and the minigame shows at once.
    void BeginAndShow();

    /// Whether handing over begins the next minigame. The older bathroom has a button for each, and moves on by
    /// itself when it hears `OnAllowMinigameSelection`.
    bool _beginsNext = true;

protected:
    /// Opens the turn, and answers how many seconds the prompt takes.
    virtual float Prompt() = 0;
    virtual void Show() = 0;

    /// Opens the turn for a minigame that the child has already set going: no prompt, and no show to follow.
    void OpenTurnWithoutPrompt() { BaseMiniGame::BeginMinigameSelection(); }
    /// Ends the turn without finishing the step, which `next` goes on with (if `_beginsNext`).
    void HandOverTo(BaseMiniGame& next);

private:
    bool _isShown = false;
};

}  // namespace nursery::bathroom
