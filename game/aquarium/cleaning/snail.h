#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/aquarium/kit/object_animator.h"

namespace nursery::aquarium {

class ClickableItem;
class PurchasableItemPanel;
class ScaleAnimation;

/// The snail that crawls to the duckweed the child taps, at one speed whatever the distance, and eats it. It stays
/// where it ate until the next tap; a change of category sends it home. It turns round first when the duckweed lies
/// behind it, since a snail never crawls backwards.
class SnailMovement final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<ClickableItem>> _clickableItems;
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    /// From the snail's origin to its mouth, which must end on the duckweed.
    Vec3 _pivotOffset{0};
    /// World units a second.
    float _speedPerUnit = 0;
    Ease _ease = Ease::Linear;

    /// The crawl has started; it has arrived; it was called off, even after arriving.
    Event<> Starting;
    Event<> Finished;
    Event<> Killed;

    void StartMovement(ClickableItem& duckweed);
    void ResetPosition();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Arrive() { Finished.Raise(); }
    /// 1 while the snail faces the way it was drawn, -1 once it has turned round.
    float Facing() const;
    /// From the snail's origin to its mouth when it faces that way.
    Vec3 MouthOffset(float facing) const;
    /// Turns the snail round when the duckweed would otherwise be reached tail first.
    void FaceTowards(Vec3 duckweed);

    Ref<Transform> _transform;
    Vec3 _startPosition{0};
    Vec2 _startScale{1};
    Tween _tweener;
};

/// The snail's clips: it walks while it crawls, eats where it arrives, idles after its first pulse, and rests again
/// when the category changes.
class SnailAnimator final : public ObjectAnimator {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    float _idleSpeedMultiplier = 1;
    float _walkSpeedMultiplier = 1;
    float _eatSpeedMultiplier = 1;

    void Init() override;
    void Walk();
    void Eat();
    void Idle();
    void SetDefault();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SnailMovement> _snailMovement;
    Ref<ScaleAnimation> _scaleAnimation;
    bool _isAnimated = false;
};

}  // namespace nursery::aquarium
