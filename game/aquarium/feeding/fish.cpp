/*
 * Keeps a fish's clips and its swimming in step through events. The end of a swim makes
 * FishAnimator idle, a pour makes it eat, and the last bite makes it raise Moving, on which
 * FishMovement starts the next swim. FishMovement starts the first swim itself in Wake, so its
 * path points must be wired by then. InfiniteFishMovement starts new swims on a timer instead of
 * after a meal.
 */
#include "game/aquarium/feeding/fish.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/aquarium/feeding/continuous_item.h"
#include "game/aquarium/feeding/jar.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void FishAnimator::Init() {
    ObjectAnimator::Init();
    _continuousItem = Get<ContinuousItem>();
    _fishMovement = Get<FishMovement>();
    GetAnimator().OnEvent("CheckMovementNecessity", Bind(this, &FishAnimator::CheckMovementNecessity));
    SetSpeedMultiplier(_moveSpeedMultiplier);
}

void FishAnimator::OnEnable() {
    _continuousItem->Selected += Bind(this, &FishAnimator::SetAnimator);
    _fishMovement->OnEndMove += Bind(this, &FishAnimator::Idle);
    if (_jarAnimator) _jarAnimator->Poured += Bind(this, &FishAnimator::Eat);
}

void FishAnimator::OnDisable() {
    if (_continuousItem) _continuousItem->Selected -= Bind(this, &FishAnimator::SetAnimator);
    if (_fishMovement) _fishMovement->OnEndMove -= Bind(this, &FishAnimator::Idle);
    if (_jarAnimator) _jarAnimator->Poured -= Bind(this, &FishAnimator::Eat);
}

// The cases must match the rigs that the scene gives the looks: Fish1 has the first, Fish2 and
// Fish3 share the second, and Fish4 and Fish5 fall to the default.
void FishAnimator::SetAnimator(PurchasableItem& icon) {
    switch (icon.PurchasableItemType()) {
        case ItemType::Fish1: GetAnimator().SetController(_defaultAnimatorController); break;
        case ItemType::Fish2:
        case ItemType::Fish3: GetAnimator().SetController(_secondAnimatorController); break;
        default: GetAnimator().SetController(_thirdAnimatorController);
    }
    // A new set of clips starts swimming; a fish that was idling goes on idling.
    if (_isIdling && GetAnimator().CurrentState() != IdleTrigger) Idle();
}

void FishAnimator::Idle() {
    // Records that the swim is over. Only Move clears it; Eat leaves it as it is.
    _isIdling = true;
    GetAnimator().SetTrigger(IdleTrigger);
    SetSpeedMultiplier(_idleSpeedMultiplier);
}

void FishAnimator::Eat() {
    // The panel takes no taps during the meal; CheckMovementNecessity opens it again after the
    // last bite.
    if (_purchasableItemPanel) _purchasableItemPanel->MakeNonInteractable();
    GetAnimator().SetTrigger(EatTrigger);
    SetSpeedMultiplier(_eatSpeedMultiplier);
}

void FishAnimator::Move() {
    _isIdling = false;
    GetAnimator().SetTrigger(MoveTrigger);
    SetSpeedMultiplier(_moveSpeedMultiplier);
}

void FishAnimator::CheckMovementNecessity() {
    // Counts before comparing: with two bites, the first call makes 1 and returns, the second
    // makes 2 and goes on.
    if (++_eatingCounter < kBites) return;
    _eatingCounter = 0;
    if (_purchasableItemPanel) _purchasableItemPanel->MakeInteractable();
    Move();
    // Raised after the clip has been switched, so the swim begins with the swimming animation
    // already triggered.
    Moving.Raise();
}

void FishMovement::Wake() {
    _fishAnimator = Find<FishAnimator>();
    _transform = transform();
    Move();
}

void FishMovement::OnEnable() {
    if (_fishAnimator) _fishAnimator->Moving += Bind(this, &FishMovement::Move);
}

void FishMovement::OnDisable() {
    if (_fishAnimator) _fishAnimator->Moving -= Bind(this, &FishMovement::Move);
}

// Shuffles by giving each point a random key and sorting by it. Points with equal keys keep their
// order.
void FishMovement::Shuffle() {
    std::vector<std::pair<int, Ref<Transform>>> keyed;
    keyed.reserve(_randomizingPathPointTransforms.size());
    for (const auto& point : _randomizingPathPointTransforms) keyed.emplace_back(Random::Range(0, 1 << 30), point);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<Transform>>::first);
    for (std::size_t i = 0; i < keyed.size(); ++i) _randomizingPathPointTransforms[i] = keyed[i].second;
}

void FishMovement::Move() {
    // Two swims at once would pull the fish both ways.
    _tweener.Kill();
    // Shuffling changes the order of the points and randomizing their places. Both must come
    // before the positions are copied into the path, which later changes to the transforms do not
    // reach.
    Shuffle();
    if (_randomizing2DPosition) _randomizing2DPosition->Randomize();
    std::vector<Vec3> path;
    path.reserve(_randomizingPathPointTransforms.size() + 1);
    for (const auto& point : _randomizingPathPointTransforms) path.push_back(point->Position());
    path.push_back(_lastPathPointTransform->Position());
    _scale = _transform->LocalScale();
    _lastX = _transform->Position().x;
    _tweener = Tween::MoveAlong(_transform, path, _pathDuration, PathType::CatmullRom)
                   .Linear()
                   .OnUpdate(Bind(this, &FishMovement::Face))
                   .OnComplete(Bind(this, &FishMovement::Arrive));
}

// Turns the fish only when its direction along x changes. Equal x values, as in a vertical
// stretch, keep the current side.
void FishMovement::Face() {
    const float x = _transform->Position().x;
    if (_isLookedLeft && x > _lastX) {
        LookRight();
    } else if (!_isLookedLeft && x < _lastX) {
        _transform->SetLocalScale(Vec2(std::abs(_scale.x), _scale.y));
        _isLookedLeft = true;
    }
    _lastX = x;
}

void FishMovement::LookRight() {
    // The absolute value makes the result independent of the side faced when the swim began: a
    // stored x scale of 0.5 or -0.5 gives -0.5 here and 0.5 when looking left.
    _transform->SetLocalScale(Vec2(-std::abs(_scale.x), _scale.y));
    _isLookedLeft = false;
}

void FishMovement::Arrive() {
    // Turns the fish before listeners hear of the arrival, so it idles and eats facing right.
    if (_isLookedLeft) LookRight();
    OnEndMove.Raise();
}

void InfiniteFishMovement::Wake() {
    _movement = Get<FishMovement>();
}

void InfiniteFishMovement::OnEnable() {
    _movement->OnEndMove += Bind(this, &InfiniteFishMovement::OnFishEndMove);
}

void InfiniteFishMovement::OnDisable() {
    // Cancels a pending pause, so no swim starts after the component is disabled.
    Stop();
    if (_movement) _movement->OnEndMove -= Bind(this, &InfiniteFishMovement::OnFishEndMove);
}

void InfiniteFishMovement::OnFishEndMove() {
    // Draws a new pause after every swim.
    _delay = Invoke(&InfiniteFishMovement::SwimAgain, _idleTime.Next());
}

void InfiniteFishMovement::SwimAgain() {
    _movement->Move();
}

}  // namespace nursery::aquarium
