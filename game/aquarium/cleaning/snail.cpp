/*
 * Crawls the snail to the point where its mouth, not its origin, lies on the tapped duckweed,
 * while the animator follows by event, walking on Starting and eating on Finished. The crawl's
 * tween is kept after it completes, which is how ResetPosition still finds it active and raises
 * Killed for a snail that has already arrived. A category change puts the position, the scale and
 * the clip back.
 */
#include "game/aquarium/cleaning/snail.h"

#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

void SnailMovement::Wake() {
    _transform = transform();
    _startPosition = _transform->LocalPosition();
    _startScale = _transform->LocalScale();
}

void SnailMovement::OnEnable() {
    _purchasableItemPanel->Changing += Bind(this, &SnailMovement::ResetPosition);
    for (const auto& duckweed : _clickableItems) duckweed->Clicked += Bind(this, &SnailMovement::StartMovement);
}

void SnailMovement::OnDisable() {
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &SnailMovement::ResetPosition);
    for (const auto& duckweed : _clickableItems) {
        if (duckweed) duckweed->Clicked -= Bind(this, &SnailMovement::StartMovement);
    }
}

float SnailMovement::Facing() const {
    // Compared with the start scale, so a snail set up mirrored also begins at 1: -2 * -2 is
    // positive and gives 1, while 2 * -2 is negative and gives -1.
    return _transform->LocalScale().x * _startScale.x < 0 ? -1.0f : 1.0f;
}

Vec3 SnailMovement::MouthOffset(float facing) const {
    return {_pivotOffset.x * facing, _pivotOffset.y, _pivotOffset.z};
}

void SnailMovement::FaceTowards(Vec3 duckweed) {
    const float x = _transform->Position().x;
    const float facing = Facing();
    // How far the crawl goes the way the snail looks, as it is and turned round. Duckweed right under the snail is
    // reached either way, so it keeps its facing then.
    const float ahead = (duckweed.x - MouthOffset(facing).x - x) * facing;
    const float aheadTurned = (duckweed.x - MouthOffset(-facing).x - x) * -facing;
    // Take a snail at x 0 facing 1 with its mouth 1 ahead. Duckweed at 3 gives ahead 2, so it
    // stays as it is; at -3 the values are -4 and 2, so it turns. At 0.5 they are -0.5 and -1.5:
    // neither way leads forward, and it keeps its facing.
    if (ahead >= 0 || aheadTurned <= 0) return;
    const Vec2 scale = _transform->LocalScale();
    _transform->SetLocalScale({-scale.x, scale.y});
}

void SnailMovement::StartMovement(ClickableItem& duckweed) {
    // Must come before the target is worked out, because turning moves the mouth to the other side
    // of the origin.
    FaceTowards(duckweed.transform().Position());
    const Vec3 target = duckweed.transform().Position() - MouthOffset(Facing());
    // Depth is left out, so the time depends on the visible distance alone: 6 units at speed 2
    // take 3 seconds.
    const float distance = glm::distance(Vec2(target), Vec2(_transform->Position()));
    // With nowhere to go, or no speed to go with, the snail arrives at the tween's next step.
    const float seconds = distance > 0 && _speedPerUnit > 0 ? distance / _speedPerUnit : 0;
    // The tween of an earlier crawl may still be held, even after arriving, so it is dropped
    // before the new one takes its place.
    _tweener.Kill();
    _tweener = Tween::MoveAlong(_transform, {target}, seconds, PathType::CatmullRom)
                   .SetEase(_ease)
                   .KeepWhenComplete()
                   .OnComplete(Bind(this, &SnailMovement::Arrive));
    Starting.Raise();
}

void SnailMovement::ResetPosition() {
    if (_tweener.IsActive()) {
        _tweener.Kill();
        Killed.Raise();
    }
    _tweener = {};
    _transform->SetLocalPosition(_startPosition);
    _transform->SetLocalScale(_startScale);
}

void SnailAnimator::Init() {
    ObjectAnimator::Init();
    _snailMovement = Get<SnailMovement>();
    _scaleAnimation = Find<ScaleAnimation>();
}

void SnailAnimator::OnEnable() {
    _snailMovement->Starting += Bind(this, &SnailAnimator::Walk);
    _snailMovement->Finished += Bind(this, &SnailAnimator::Eat);
    if (_scaleAnimation) _scaleAnimation->Completed += Bind(this, &SnailAnimator::Idle);
    _purchasableItemPanel->Changing += Bind(this, &SnailAnimator::SetDefault);
}

void SnailAnimator::OnDisable() {
    if (_snailMovement) {
        _snailMovement->Starting -= Bind(this, &SnailAnimator::Walk);
        _snailMovement->Finished -= Bind(this, &SnailAnimator::Eat);
    }
    if (_scaleAnimation) _scaleAnimation->Completed -= Bind(this, &SnailAnimator::Idle);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &SnailAnimator::SetDefault);
}

void SnailAnimator::Walk() {
    SetSpeedMultiplier(_walkSpeedMultiplier);
    GetAnimator().SetTrigger("Walk");
}

void SnailAnimator::Eat() {
    SetSpeedMultiplier(_eatSpeedMultiplier);
    GetAnimator().SetTrigger("Eat");
}

void SnailAnimator::Idle() {
    // Set nowhere else, so a category change before the first completed pulse, or a second one in
    // a row, sends no trigger.
    _isAnimated = true;
    SetSpeedMultiplier(_idleSpeedMultiplier);
    GetAnimator().SetTrigger("Idle");
}

void SnailAnimator::SetDefault() {
    if (!_isAnimated) return;
    GetAnimator().SetTrigger("Default");
    _isAnimated = false;
}

}  // namespace nursery::aquarium
