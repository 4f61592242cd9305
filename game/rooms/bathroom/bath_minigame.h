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

protected:
    /// Opens the turn, and answers how many seconds the prompt takes.
    virtual float Prompt() = 0;
    virtual void Show() = 0;

    /// Ends the turn without finishing the step, which `next` goes on with.
    void HandOverTo(BaseMiniGame& next);

private:
    bool _isShown = false;
};

}  // namespace nursery::bathroom
