#pragma once

#include <optional>

#include "game/state/minigames/animation_records.h"
#include "game/state/products/selectable_product.h"
#include "game/state/products/sprite_skin.h"

namespace nursery {

/// Clothes for a `ClothesChangablePerson`. An absent skin leaves that part as it is; one without a sprite bares it.
class Costume final : public SelectableProduct {
public:
    std::optional<SpriteSkin> _headClothes;
    std::optional<SpriteSkin> _glasses;
    std::optional<SpriteSkin> _bodyClothes;
    std::optional<SpriteSkin> _tailClothes;
    std::optional<SpriteSkin> _shoes;
    /// While false, the costume does nothing at all.
    bool _playReactionAnimation = true;
    AnimationsSequenceData _costumeReactionAnimations;
    AnimationSound _reactionSound;

    using SelectableProduct::PlaySelectAction;
    /// `isIdentityRotation` leaves the shoes unturned. A reaction with a sound cancels every timer of the scene.
    void PlaySelectAction(SceneObject& selectionObjectReciever, bool playReaction,
                          bool isIdentityRotation) const override;

private:
    void PlayReactionClips(SceneObject& person) const;
    void PlayReactionSound() const;
};

}  // namespace nursery
