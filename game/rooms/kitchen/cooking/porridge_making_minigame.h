#pragma once

#include "game/rooms/kitchen/cooking/cooking_minigame.h"
#include "game/rooms/kitchen/feeding/porrige_feeding_minigame.h"

namespace nursery::kitchen {

/// Porridge: flakes go into a bowl, which is stirred and then handed over for spoon feeding.
class PorridgeMakingMinigame final : public CookingOf<PorrigeSkin> {
public:
    PorridgeMakingMinigame();

    // Set by the scene.
    Ref<PorrigeFeedingMinigame> _feedingMinigame;

private:
    void SetOut() override { _makingAnimation->SetSkin("default"); }
    void Load() override;
    void Loaded() override;
    void Shaken() override;
    void Serve();
};

}  // namespace nursery::kitchen
