#pragma once

#include <string>

#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::gameroom {

/// A toy that the child picks from the room's panel of games: the puzzle, the pyramid and the tower. Its turn opens
/// with "Let's play with toys", then the panel slides in; picking another toy there makes the baby refuse.
class PanelToy : public BaseMiniGame, public IProduct {
public:
    // Set by the scene.
    Ref<ItemSelectionPanel> _dragAndDropGamesPanel;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Once a turn, and only in turn: a second show would subscribe twice to the panel.
    void ShowMinigame() override;
    /// Opens it in turn as though it had been picked from the panel, which stays away: for a room that lists its toys
    /// itself, as the older one does. The puzzle then waits for `SetPuzzle`.
    void ShowPicked();

    GameProductType GetProductType() const override { return GameProductType::None; }
    Sprite GetProductIcon() const override { return _minigameIcon; }

protected:
    /// The hint that points at this toy in the panel, and what is said as the panel opens, if anything.
    struct Prompt {
        std::string hintName;
        int hintId;
        std::string voice;
    };

    explicit PanelToy(Prompt prompt) : _prompt(std::move(prompt)) {}

    /// Moves the toy beside the baby.
    virtual void PlaceBy(const BaseMiniGamePerson& baby) = 0;
    /// The child has picked this toy, and the panel is on its way out.
    virtual void Picked() = 0;
    /// Hides the panel, which goes on to `Picked`.
    virtual void HidePanel();

    void CheckSelectedGame(int selectedGameIndex);

    /// Its entry in the panel.
    int _gameIndex = -1;

    void ClearTurn() override { _isShown = false; }

private:
    Prompt _prompt;
    bool _isShown = false;
};

}  // namespace nursery::gameroom
