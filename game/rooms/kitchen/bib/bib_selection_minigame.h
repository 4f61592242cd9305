#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::kitchen {

class KitchenPerson;

/// The child tries bibs on the baby, and taps the baby or the panel's tick when content. Its collider covers the baby.
class BibSelectionMinigame final : public BaseMiniGame, public IPointerDownHandler {
public:
    static inline Ref<BibSelectionMinigame> Instance;

    // Set by the scene.
    Ref<ItemSelectionPanel> _bibsSelectionPanel;
    Ref<SceneObject> _slectionTutorial;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetStartGameplay(bool isGameAlreadyFinished) override;
    void BeginMinigameSelection() override;
    void ShowMinigame() override;

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override { return _bibsSelectionPanel->IsOpen(); }

private:
    static constexpr int kNoBib = -1;

    void Wake() override { Instance = this; }
    void SelectBibHandler(int skinIndex);
    void EndGame();

    Ref<Collider2D> _collider;
    Ref<KitchenPerson> _kitchenPerson;
    bool _isMinigameSelected = false;
    bool _isFirstBibsSelected = false;
    int _currentSkinIndex = kNoBib;
};

}  // namespace nursery::kitchen
