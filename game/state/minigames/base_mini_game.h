#pragma once

#include "engine/render/sprite.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/minigames/minigame_button.h"

namespace nursery {

/// One thing to do with the baby in a room. The room calls `Initialize` and `SetStartGameplay` once, also on inactive
/// objects, and `BeginMinigameSelection` when its turn comes. The minigame then prompts the child, shows itself (by
/// itself or from its start button), raises `OnMinigameShown` at the child's first choice and `OnMinigameFinished`
/// at its end.
class BaseMiniGame : public Component {
public:
    // Set by the scene; either may be absent.
    Sprite _minigameIcon;
    Ref<MinigameButton> _startGameButton;

    Event<BaseMiniGame&> OnMinigameStarted;
    Event<BaseMiniGame&> OnMinigameShown;
    /// With whether it was played through.
    Event<BaseMiniGame&, bool> OnMinigameFinished;
    Event<> OnAllowMinigameSelection;
    Event<> OnForbidMinigameSelection;

    /// Whether it is this minigame's turn. Asking it to show at any other time is a wrong choice.
    bool EnabledState = false;

    /// `gameIndex` is its place in the room's list of all minigames.
    virtual void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex);
    /// On a resumed visit, a minigame that was played already puts its outcome back.
    virtual void SetStartGameplay(bool /*isGameAlreadyFinished*/) {}
    /// Raises `OnMinigameStarted`, then sets `EnabledState`.
    virtual void BeginMinigameSelection();
    virtual void ShowMinigame() {}
    virtual Routine StartMinigame() { return {}; }
    virtual void FinishGame() {}
    /// Ignores its argument: every enabled minigame of an older room stays playable.
    virtual void SetEnabledState(bool /*enabledState*/) { EnabledState = IsEnabled(); }

    const Sprite& MinigameIcon() const { return _minigameIcon; }
    /// Whether it has a start button.
    bool IsSetlectable() const { return static_cast<bool>(_startGameButton); }
    void SetButtonSelectedState(bool selectedState);

protected:
    /// How `ShowMinigame` opens. Out of turn, the baby sulks and the answer is false; in turn, the button gets its
    /// mark.
    bool AcceptShow();
    /// How a minigame ends: its turn is over, its button loses the mark, and `OnMinigameFinished` is raised.
    void ReportFinished(bool result = true);
    /// Forgets what happened in a turn, before a new one, which is also when one has been reported: a room that shows
    /// its minigames without beginning them, as the older ones do, can then show one again.
    virtual void ClearTurn() {}

    /// The baby, as the room's own kind of person.
    template <class Person>
    Person& PersonAs() const {
        return dynamic_cast<Person&>(*_minigamePerson);
    }

    int _minigameIndex = 0;
    Ref<BaseMiniGamePerson> _minigamePerson;
};

}  // namespace nursery
