#pragma once

#include "game/state/record/babyes.h"
#include "game/state/room/older/older_baby.h"

namespace nursery::bathroom {

/// The baby in the tub of the older bathroom, on each rig: the sounds of its clips, and the foam on its head.
class MolloControllerBath final : public OlderBaby {
public:
    /// The one that woke last, which need not be the chosen baby: the view asks for its own.
    static inline Ref<MolloControllerBath> instanse;

    // Set by the scene.
    Babyes _babyType = Babyes::Tiba;
    /// Where the foam sits on the head.
    Ref<SceneObject> _shampooPosition;

    Babyes BabyType() const { return _babyType; }

    /// Takes the foam onto its head, keeping it where it is in the world.
    void Initialize(Skeleton& shampooOnHead);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void State_Start(const TrackEntry& entry);

    Ref<Skeleton> _shampooAnimation;
};

}  // namespace nursery::bathroom
