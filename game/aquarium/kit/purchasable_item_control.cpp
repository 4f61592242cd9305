/*
 * Carries a pressed icon with the finger and returns it to its inventory. In Draggable a press
 * stores the icon's parent, position and scale, then detaches it and starts the follow routine; a
 * release stops the routine and restores what was stored. There is room for one home only, so an
 * icon must be put back before the next one is saved.
 */
#include "game/aquarium/kit/purchasable_item_control.h"

#include "engine/input/input.h"

namespace nursery::aquarium {

void PurchasableItemControl::SubscribeEvents() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        icon->Dragging += Bind(this, &PurchasableItemControl::OnDragging);
        icon->Dropped += Bind(this, &PurchasableItemControl::OnDropped);
    }
}

void PurchasableItemControl::UnsubscribeEvents() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (!icon) continue;
        icon->Dragging -= Bind(this, &PurchasableItemControl::OnDragging);
        icon->Dropped -= Bind(this, &PurchasableItemControl::OnDropped);
    }
}

// Must run before Drag, which removes the parent that this stores and makes the local values lose
// their meaning.
void PurchasableItemControl::SaveCurrentPurchasableItemStartData() {
    if (!CurrentPurchasableItem) return;
    Transform& home = CurrentPurchasableItem->transform();
    CurrentPurchasableItemTransform = home;
    _currentPurchasableItemStartParent = home.object().parent();
    _currentPurchasableItemStartPosition = Vec2(home.LocalPosition());
    _currentPurchasableItemStartScale = home.LocalScale();
}

void PurchasableItemControl::Drag() {
    if (!CurrentPurchasableItemTransform) return;
    // Keeping the world pose stops the icon from jumping as it leaves its parent; without the mask
    // it stays visible outside the inventory.
    CurrentPurchasableItemTransform->object().SetParent(nullptr, Keep::WorldPose);
    CurrentPurchasableItem->SetSpriteMaskInteraction(MaskInteraction::None);
    _hasFollowed = true;
    _followRoutine = StartRoutine(FollowMousePosition());
}

void PurchasableItemControl::SetPurchasableItemStartData() {
    Transform* home = CurrentPurchasableItemTransform.get();
    if (home == nullptr) return;
    // The parent comes first, because the stored position and scale are local to it.
    home->object().SetParent(_currentPurchasableItemStartParent, Keep::LocalPose);
    home->SetLocalPosition(Vec3(_currentPurchasableItemStartPosition, 0));
    home->SetLocalScale(_currentPurchasableItemStartScale);
    if (auto* icon = home->object().Find<PurchasableItem>()) {
        icon->SetSpriteMaskInteraction(MaskInteraction::VisibleInsideMask);
    }
}

Vec2 PurchasableItemControl::PointerWorldPosition() const {
    return _camera ? _camera->ScreenToWorld(Input::MousePosition()) : Input::MouseWorldPosition();
}

Vec2 PurchasableItemControl::GetOffset() const {
    return Vec2(CurrentPurchasableItem->transform().Position()) - PointerWorldPosition();
}

void Draggable::OnDragging(PurchasableItem& icon) {
    CurrentPurchasableItem = icon;
    SaveCurrentPurchasableItemStartData();
    Drag();
}

void Draggable::OnDropped() {
    // The routine uses the current icon every frame, so it has to stop before that reference is
    // cleared.
    StopFollowing();
    SetPurchasableItemStartData();
    CurrentPurchasableItem = nullptr;
}

Routine Draggable::FollowMousePosition() {
    // Measured once at the press, so the icon keeps its distance from the finger. An icon at (3,
    // 2) pressed at (2.5, 2) has offset (0.5, 0); with the finger at (4, 1) it stands at (4.5, 1).
    const Vec2 offset = GetOffset();
    co_await NextFrame();
    for (;;) {
        CurrentPurchasableItem->transform().SetPosition(PointerWorldPosition() + offset);
        co_await NextFrame();
    }
}

}  // namespace nursery::aquarium
