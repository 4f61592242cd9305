#pragma once

#include "engine/ui/controls/button.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::kitchen {

/// After a bite, a tap on the dummy's button soothes the baby until the mark has faded.
class ShirtNippleMinigame final : public BaseMiniGame {
public:
    // Set by the scene.
    Ref<Button> _nippleButton;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    void ShowMinigame() override { StartRoutine(StartMinigame()); }
    Routine StartMinigame() override;
};

}  // namespace nursery::kitchen
