#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"
#include "game/state/rattles/rattle_minigame_person.h"

namespace nursery::gameroom {

/// The child picks a rattle for the baby, and taps it: two shakes, two laughing shakes, and at the fifth tap the baby
/// throws it away. Its object, the tap area, stands where the baby holds the rattle up, and is active only once a
/// rattle has been chosen.
class Rattles final : public BaseMiniGame, public IPointerDownHandler {
public:
    static inline Ref<Rattles> Instance;

    // Set by the scene.
    Ref<ItemSelectionPanel> _itemSelectionPanel;
    Ref<SceneObject> _selectionTutorial;
    Ref<SceneObject> TutorialRattles;
    /// Shakes before the throw.
    int needClick = 4;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Once a turn, however often it is asked.
    void ShowMinigame() override;
    /// Throws the rattle away and reports. Also ends a turn early, as lost.
    void EndGame();
    /// Whether this turn has been asked to show: its column of rattles is open, or on its way once the voice ends.
    bool IsShowAsked() const { return _isShowAsked; }

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override { return isClick && _isGameShown; }

private:
    struct Shake {
        std::vector<std::string> clips;
        float seconds;
        std::string praise;
    };

    void Wake() override { Instance = this; }
    void ClearTurn() override;
    void OpenPanel();
    void SelectRattleSkinHandler(int skinIndex);
    void StartMinigameAction();
    void PlayShake(const Shake& shake);
    void AcceptTapsAgain(const std::string& praise);
    void OfferTapHint() const;

    Ref<RattleMinigamePerson> _rattlePlayer;
    Ref<Collider2D> _collider2D;
    int curentClick = 0;
    bool isClick = true;
    bool GameWin = false;
    bool _isGameShown = false;
    bool _isFirstTap = false;
    bool _isShowAsked = false;
    bool _isEnding = false;
    /// The panel is filled at the first `Initialize`: the older room initializes at every turn.
    bool _isPanelFilled = false;
};

}  // namespace nursery::gameroom
