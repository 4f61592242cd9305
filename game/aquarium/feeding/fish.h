#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/tween/tween.h"
#include "game/aquarium/kit/object_animator.h"
#include "game/aquarium/kit/purchasable_item.h"
#include "game/aquarium/kit/randomizing.h"

namespace nursery::aquarium {

class ContinuousItem;
class FishMovement;
class JarAnimator;
class PurchasableItemPanel;

/// The fish's clips: it swims, idles when a swim ends, and eats when food is poured. Its eating clip calls
/// `CheckMovementNecessity` once a loop; after two bites it swims again and the panel takes taps once more.
class FishAnimator final : public ObjectAnimator {
public:
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* EatTrigger = "Eat";
    static constexpr const char* MoveTrigger = "Move";
    /// Bites before the fish swims on.
    static constexpr int kBites = 2;

    // Set by the scene. The jar may be absent, in a tank that is only looked at.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    Ref<JarAnimator> _jarAnimator;
    AnimatorController _defaultAnimatorController;
    AnimatorController _secondAnimatorController;
    AnimatorController _thirdAnimatorController;
    float _moveSpeedMultiplier = 1;
    float _idleSpeedMultiplier = 1;
    float _eatSpeedMultiplier = 1;

    /// The fish has eaten and swims again.
    Event<> Moving;

    void Init() override;
    void SetAnimator(PurchasableItem& icon);
    void Idle();
    void Eat();
    void Move();
    void CheckMovementNecessity();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ContinuousItem> _continuousItem;
    Ref<FishMovement> _fishMovement;
    bool _isIdling = false;
    int _eatingCounter = 0;
};

/// Swims the fish through the tank along a random smooth path that ends at one fixed point, facing the way it goes.
/// Art faces left; a negative x scale looks right, as every swim ends.
class FishMovement final : public Component {
public:
    // Set by the scene. The path points are the randomizer's transforms.
    Ref<Randomizing2DPosition> _randomizing2DPosition;
    std::vector<Ref<Transform>> _randomizingPathPointTransforms;
    Ref<Transform> _lastPathPointTransform;
    float _pathDuration = 1;

    Event<> OnEndMove;

    void Move();
    void ContinueMove() { Move(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Shuffle();
    void Face();
    void Arrive();
    void LookRight();

    Ref<FishAnimator> _fishAnimator;
    Ref<Transform> _transform;
    Tween _tweener;
    Vec2 _scale{1};
    float _lastX = 0;
    bool _isLookedLeft = false;
};

/// Sets the fish swimming again after a random pause, for a tank whose fish nobody feeds.
class InfiniteFishMovement final : public Component {
public:
    // Set by the scene.
    FloatRandom _idleTime;

    void OnFishEndMove();
    void Stop() { _delay.Stop(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwimAgain();

    Ref<FishMovement> _movement;
    InvokeHandle _delay;
};

}  // namespace nursery::aquarium
