/*
 * Takes a tapped piece of trash through one chain of tweens: the path brings the net beside it,
 * onto it and up, the second waypoint starts the turn and the delayed parenting, and the end of
 * the path lets the trash go and starts the way home. _tweener holds first the path and then the
 * return, so Stop catches the net on either, while _sequence holds the turn. NetLayering follows
 * by event, changing its sprite's order on approach and restoring it on return or a category
 * change.
 */
#include "game/aquarium/cleaning/net_movement.h"

#include <algorithm>

#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void NetMovement::Wake() {
    _transform = transform();
    _startPosition = _transform->LocalPosition();
    _startEulerAngles = _transform->LocalRotation();
    // World position of the scoop while the net is at home. With the net at x 5, its scoop at 4
    // and the trash at 1, ThrowOut sends the net to 5 + 1 - 4 = 2, which puts the scoop on 1.
    _centerPointPosition = _centerPointTransform->Position();
}

void NetMovement::OnEnable() {
    for (const auto& trash : _clickableItems) trash->Clicked += Bind(this, &NetMovement::ThrowOut);
    _purchasableItemPanel->Changing += Bind(this, &NetMovement::Stop);
}

void NetMovement::OnDisable() {
    for (const auto& trash : _clickableItems) {
        if (trash) trash->Clicked -= Bind(this, &NetMovement::ThrowOut);
    }
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &NetMovement::Stop);
}

void NetMovement::ThrowOut(ClickableItem& trash) {
    _trash = trash;
    // The net starts at home, so this is where it stands when its scoop is on the trash.
    const Vec3 scoop = _transform->Position() + trash.transform().Position() - _centerPointPosition;
    _tweener = Tween::MoveAlong(_transform, {scoop + _rightPositionOffset, scoop, scoop + _upPositionOffset},
                                _throwOutDuration)
                   .SetEase(_throwOutMovementEase)
                   .OnWaypoint(Bind(this, &NetMovement::WaypointReached))
                   .OnComplete(Bind(this, &NetMovement::PathEnded));
}

void NetMovement::WaypointReached(int waypoint) {
    if (waypoint == kBesideTrash) Approached.Raise();
    if (waypoint == kAtTrash) Lift();
}

void NetMovement::Lift() {
    // A scoop reached at the very end of the path turns at once rather than backwards in time.
    const float turn = std::max(0.0f, _throwOutDuration - _tweener.Elapsed() - kTurnLead);
    // For a path of 2 seconds whose scoop comes at 1.2, the turn lasts 2 - 1.2 - 0.1 = 0.7
    // seconds.
    _sequence = Tween::Sequence()
                    .Insert(0, Tween::RotateLocal(_transform, _startEulerAngles + _eulerAnglesDelta, turn)
                                   .SetEase(_throwOutRotationEase))
                    .InsertCallback(kParentingDelay, Bind(this, &NetMovement::TakeTrash))
                    .OwnedBy(this);
}

void NetMovement::TakeTrash() {
    if (_trash) _trash->object().SetParent(object(), Keep::WorldPose);
}

void NetMovement::PathEnded() {
    // A path that ends within the parenting delay must not carry the trash home afterwards.
    _sequence.Kill();
    Thrown.Raise();
    // Listeners of Thrown have run by now, so trash that one of them gave another parent is left
    // there. Keeping the world pose leaves the rest at the lift point when the net goes home.
    if (_trash && _trash->object().parent() == &object()) _trash->object().SetParent(nullptr, Keep::WorldPose);
    _trash = nullptr;
    Return();
}

void NetMovement::Stop() {
    if (!_tweener.IsPlaying()) return;
    _tweener.Kill();
    _sequence.Kill();
    _trash = nullptr;
    _transform->SetLocalPosition(_startPosition);
    _transform->SetLocalRotation(_startEulerAngles);
}

void NetMovement::Return() {
    // The turn is undone in one step; just the position is eased back.
    _transform->SetLocalRotation(_startEulerAngles);
    _tweener = Tween::MoveLocal(_transform, _startPosition, _returnDuration)
                   .SetEase(_returnEase)
                   .OnComplete(Bind(this, [this] { Completed.Raise(); }));
}

void NetLayering::Wake() {
    _netMovement = Get<NetMovement>();
    SetDefaultOrderInLayer();
}

void NetLayering::OnEnable() {
    _netMovement->Approached += Bind(this, &NetLayering::SetRequiredOrderInLayer);
    _netMovement->Completed += Bind(this, &NetLayering::SetDefaultOrderInLayer);
    _purchasableItemPanel->Changing += Bind(this, &NetLayering::SetDefaultOrderInLayer);
}

void NetLayering::OnDisable() {
    if (_netMovement) {
        _netMovement->Approached -= Bind(this, &NetLayering::SetRequiredOrderInLayer);
        _netMovement->Completed -= Bind(this, &NetLayering::SetDefaultOrderInLayer);
    }
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &NetLayering::SetDefaultOrderInLayer);
}

}  // namespace nursery::aquarium
