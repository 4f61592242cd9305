/*
 * Runs the tap targets of the tank through a cycle: closed at first, opened when the scale
 * animator starts, closed again by a tap or a panel change. A tap also makes the target the
 * current one and raises `Clicked`. When the net has thrown its trash or a fade completes, the
 * current target is marked done and leaves the cycle for good.
 */
#include "game/aquarium/cleaning/clickable_item.h"

#include "game/aquarium/cleaning/duckweed_fade.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/cleaning/scale_animator.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

ScaleAnimation* ClickableItem::Pulse() const {
    return Find<ScaleAnimation>();
}

void ClickableItem::OnPointerClick(const PointerEvent&) {
    if (!_interactable) return;
    // Closed before `Clicked` is raised, so a second tap during the handlers does nothing.
    MakeNonInteractable();
    _currentClickableItem = this;
    Clicked.Raise(*this);
}

void ClickableItem::Init() {
    _collider2D = Get<Collider2D>();
    MakeNonInteractable();
}

void ClickableItem::OnEnable() {
    // A target that is done stays out of the game, even if its object comes and goes.
    if (!_isDone) SubscribeEvents();
}

void ClickableItem::SubscribeEvents() {
    if (_scaleAnimator) _scaleAnimator->Starting += Bind(this, &ClickableItem::MakeInteractable);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing += Bind(this, &ClickableItem::MakeNonInteractable);
}

void ClickableItem::UnsubscribeEvents() {
    if (_scaleAnimator) _scaleAnimator->Starting -= Bind(this, &ClickableItem::MakeInteractable);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &ClickableItem::MakeNonInteractable);
}

void ClickableItem::MakeInteractable() {
    _collider2D->SetEnabled(true);
    _interactable = true;
}

void ClickableItem::MakeNonInteractable() {
    _collider2D->SetEnabled(false);
    _interactable = false;
}

void ClickableItem::MakeNonSelfInteractable() {
    // `Thrown` reaches all trash still subscribed. If the second of three pieces was tapped, the
    // first and third return here and stay in play.
    if (CurrentClickableItem() != this) return;
    _isDone = true;
    _collider2D->SetEnabled(false);
    // Without this, the next `Starting` would open the finished target again.
    UnsubscribeEvents();
}

// The resting place is saved before the base `Init`, because that calls `MakeNonInteractable`,
// which for trash restores exactly these values.
void ClickableTrash::Init() {
    _transform = transform();
    _startParent = object().parent();
    _startPosition = _transform->Position();
    _startRotation = _transform->Rotation();
    ClickableItem::Init();
}

void ClickableTrash::SubscribeEvents() {
    ClickableItem::SubscribeEvents();
    if (_netMovement) _netMovement->Thrown += Bind(this, &ClickableItem::MakeNonSelfInteractable);
}

void ClickableTrash::UnsubscribeEvents() {
    ClickableItem::UnsubscribeEvents();
    if (_netMovement) _netMovement->Thrown -= Bind(this, &ClickableItem::MakeNonSelfInteractable);
}

// Runs on a tap and on a panel change alike, so a fetch broken off by a new choice leaves the
// trash at its old spot.
void ClickableTrash::MakeNonInteractable() {
    ClickableItem::MakeNonInteractable();
    // Out of the net, if it was in it, and back where it lay.
    object().SetParent(_startParent, Keep::WorldPose);
    _transform->SetPosition(_startPosition);
    _transform->SetRotation(_startRotation);
}

void ClickableDuckweed::Init() {
    ClickableItem::Init();
    _spriteRendererFadeAnimation = Find<DuckweedSpriteRendererFadeAnimation>();
}

// Each duckweed listens to its own fade, whereas the trash pieces share one net.
void ClickableDuckweed::SubscribeEvents() {
    ClickableItem::SubscribeEvents();
    if (_spriteRendererFadeAnimation) {
        _spriteRendererFadeAnimation->Completed += Bind(this, &ClickableItem::MakeNonSelfInteractable);
    }
}

void ClickableDuckweed::UnsubscribeEvents() {
    ClickableItem::UnsubscribeEvents();
    if (_spriteRendererFadeAnimation) {
        _spriteRendererFadeAnimation->Completed -= Bind(this, &ClickableItem::MakeNonSelfInteractable);
    }
}

}  // namespace nursery::aquarium
