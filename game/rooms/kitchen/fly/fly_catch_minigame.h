#pragma once

#include "game/rooms/common/insect/insect_minigame.h"

namespace nursery::kitchen {

class KitchenPerson;

/// A fly makes for the baby's nose. If it gets to bite, the dummy takes over.
class FlyCatchMinigame final : public InsectMinigame {
public:
    // Set by the scene.
    Ref<BaseMiniGame> _nippleMinigame;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Ends its turn and brings the dummy.
    void Cry();

private:
    Habits InsectHabits() const override;
    Vec2 LandingPoint() const override;
    bool HasBitten() const override { return _hasAlreadyBitten; }
    void Announce() override;
    void Land() override;
    void Bite() override;
    void CatchReaction() override;

    Ref<KitchenPerson> _bittenPerson;
    bool _hasAlreadyBitten = false;
};

}  // namespace nursery::kitchen
