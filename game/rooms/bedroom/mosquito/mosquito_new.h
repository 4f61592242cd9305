#pragma once

#include "game/rooms/common/insect/insect.h"
#include "game/rooms/common/insect/insect_minigame.h"

namespace nursery::bedroom {

class BedRoomPerson;

/// The insect over the cradle. Caught in time, it ends its turn; after a bite the pacifier carries the visit on.
class MosquitoNew final : public InsectMinigame {
public:
    using Type = InsectKind;

    // Set by the scene.
    Ref<BaseMiniGame> _nippleMinigame;
    Type type = Type::Mosquito;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;

private:
    Habits InsectHabits() const override;
    Vec2 LandingPoint() const override;
    bool HasBitten() const override { return isCry; }
    void Announce() override;
    void Bite() override;
    void CatchReaction() override;
    void Cry();

    Ref<BedRoomPerson> _bittenPerson;
    bool isCry = false;
};

}  // namespace nursery::bedroom
