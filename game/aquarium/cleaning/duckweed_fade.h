#pragma once

#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

class ClickableDuckweed;
class PurchasableItemPanel;
class SnailMovement;

/// Fades out the duckweed that the snail has reached, and only that one; a change of category brings it back.
class DuckweedSpriteRendererFadeAnimation final : public SpriteRendererFadeAnimation {
public:
    // Set by the scene.
    Ref<SnailMovement> _snailMovement;
    Ref<PurchasableItemPanel> _purchasableItemPanel;

    /// The target and the hint pulse on its object, once it has woken.
    ClickableDuckweed* GetClickableDuckweed() const { return _clickableDuckweed.get(); }
    ScaleAnimation* GetScaleAnimation() const { return _scaleAnimation.get(); }

    void Init() override;
    void Play() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ClickableDuckweed> _clickableDuckweed;
    Ref<ScaleAnimation> _scaleAnimation;
};

}  // namespace nursery::aquarium
