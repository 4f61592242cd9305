/*
 * Moves a dragged icon with the finger and, once it touches its target, glides it there. The
 * target's SettingInPlace event switches the running FollowMousePosition routine from finger to
 * glide; on arrival Glide sends the icon home and raises SetInPlace, on which the target shows its
 * final look. The two drag subclasses differ in what they do with the icon already chosen when
 * another is dragged or a drag fails. SelectablePurchasableItemControl stands apart: it marks a
 * chosen icon without any dragging.
 */
#include "game/aquarium/kit/draggable_and_droppable.h"

#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void DraggableAndDroppable::Init() {
    PurchasableItemControl::Init();
    // Glide and InterpolateScale both measure to this stored place, so code that moves the target
    // later has to renew ItemPosition.
    ItemPosition = Vec2(_item->transform().Position());
}

void DraggableAndDroppable::SubscribeEvents() {
    PurchasableItemControl::SubscribeEvents();
    _item->SettingInPlace += Bind(this, &DraggableAndDroppable::OnSettingInPlace);
}

void DraggableAndDroppable::UnsubscribeEvents() {
    PurchasableItemControl::UnsubscribeEvents();
    if (_item) _item->SettingInPlace -= Bind(this, &DraggableAndDroppable::OnSettingInPlace);
}

void DraggableAndDroppable::OnSettingInPlace() {
    // No icon is held here when the target was filled without a drag, as when a saved choice is
    // restored. The target's icon is then adopted and faded as if it had been dragged.
    if (!CurrentPurchasableItem && _item->CurrentPurchasableItem) {
        CurrentPurchasableItem = _item->CurrentPurchasableItem;
        CurrentPurchasableItem->SetIconTransparency(_enabledIconTransparency);
    }
    _isAutomaticFollowing = true;
}

Routine DraggableAndDroppable::FollowMousePosition() {
    // An earlier landing leaves this flag true; unless it were cleared, the new drag would glide
    // at once instead of following the finger.
    _isAutomaticFollowing = false;
    const Vec2 offset = GetOffset();
    const Transform& icon = CurrentPurchasableItem->transform();
    const Vec2 startScale = icon.WorldScale();
    const Vec2 startPosition = Vec2(icon.Position());
    co_await NextFrame();
    for (;;) {
        if (_isAutomaticFollowing) {
            // On arrival Glide has already sent the icon home, so the routine ends before
            // InterpolateScale could resize it again.
            if (Glide()) co_return;
        } else {
            CurrentPurchasableItem->transform().SetPosition(PointerWorldPosition() + offset);
        }
        InterpolateScale(startPosition, startScale);
        co_await NextFrame();
    }
}

bool DraggableAndDroppable::Glide() {
    Transform& icon = CurrentPurchasableItem->transform();
    const Vec2 end = ItemPosition + _itemPivotOffset;
    const Vec2 from = Vec2(icon.Position());
    const float step = _automaticFollowingSpeed * Time::Delta();
    const float gap = glm::distance(from, end);
    // At 180 units a second, a frame of 0.02 s gives a step of 3.6: a gap of 10 is closed by 36
    // percent, a gap of 3 entirely. Taking the end itself for short gaps prevents overshooting and
    // a division by zero.
    icon.SetPosition(gap <= step ? end : from + (end - from) * (step / gap));
    if (glm::distance(Vec2(icon.Position()), end) >= kArrivalDistance) return false;
    SetPurchasableItemStartData();
    CurrentPurchasableItem->SetIconTransparency(_enabledIconTransparency);
    SetInPlace.Raise();
    return true;
}

// The share is the part of the way still to go. With a start scale of 1, a target of 3 and 4 of 10
// units left, the share is 0.4 and the scale 3 - 2 * 0.4 = 2.2.
void DraggableAndDroppable::InterpolateScale(Vec2 startPosition, Vec2 startScale) {
    Transform& icon = CurrentPurchasableItem->transform();
    const Vec2 target = _item->transform().WorldScale();
    const float startDistance = glm::distance(ItemPosition, startPosition);
    // An icon pressed right on the target has no way to go: it takes the target's size at once.
    const float share = startDistance > 0 ? glm::distance(ItemPosition, Vec2(icon.Position())) / startDistance : 0;
    icon.SetLocalScale(target - (target - startScale) * share);
}

void DraggableAndDroppableWithSelection::SubscribeEvents() {
    DraggableAndDroppable::SubscribeEvents();
    if (_purchasableItemPanel) {
        _purchasableItemPanel->Changing += Bind(this, &DraggableAndDroppableWithSelection::ResetPurchasableItem);
    }
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        icon->Selected += Bind(this, &DraggableAndDroppableWithSelection::ChangeIcon);
    }
}

void DraggableAndDroppableWithSelection::UnsubscribeEvents() {
    DraggableAndDroppable::UnsubscribeEvents();
    if (_purchasableItemPanel) {
        _purchasableItemPanel->Changing -= Bind(this, &DraggableAndDroppableWithSelection::ResetPurchasableItem);
    }
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (icon) icon->Selected -= Bind(this, &DraggableAndDroppableWithSelection::ChangeIcon);
    }
}

void DraggableAndDroppableWithSelection::OnDragging(PurchasableItem& icon) {
    if (CurrentPurchasableItem) return;
    CurrentPurchasableItem = icon;
    SaveCurrentPurchasableItemStartData();
    Drag();
}

void DraggableAndDroppableWithSelection::OnDropped() {
    // Once the icon has touched the target, lifting the finger must not cut the glide short.
    if (_item->IsSettingInPlace) return;
    StopFollowing();
    SetPurchasableItemStartData();
    CurrentPurchasableItem = nullptr;
}

// Moves only the fade from the old icon to the tapped one; the target changes its own look on the
// same Selected event. Without an icon held, a tap does nothing here.
void DraggableAndDroppableWithSelection::ChangeIcon(PurchasableItem& icon) {
    if (!CurrentPurchasableItem || CurrentPurchasableItem.get() == &icon) return;
    CurrentPurchasableItem->SetIconTransparency(_disabledIconTransparency);
    CurrentPurchasableItem = icon;
    icon.SetIconTransparency(_enabledIconTransparency);
}

void DraggableAndDroppableWithSelection::ResetPurchasableItem() {
    if (!CurrentPurchasableItem) return;
    // A glide cut short by the change must not carry on and place the icon after all.
    StopFollowing();
    CurrentPurchasableItem->SetIconTransparency(_disabledIconTransparency);
    SetPurchasableItemStartData();
    CurrentPurchasableItem = nullptr;
}

// Example: with A placed, dragging B remembers A and draws it unfaded. If B is dropped short of
// the target, OnDropped fades A again and makes it current.
void DraggableAndDroppableWithoutSelection::OnDragging(PurchasableItem& icon) {
    if (CurrentPurchasableItem.get() == &icon) return;
    if (CurrentPurchasableItem) {
        _previousPurchasableItem = CurrentPurchasableItem;
        _previousPurchasableItem->SetIconTransparency(_disabledIconTransparency);
    }
    // Sends the earlier icon home if it was gliding or has landed. This comes before the new icon
    // is made current and its start data saved, while the old icon's data still stands.
    if (HasFollowed() && _isAutomaticFollowing) {
        StopFollowing();
        SetPurchasableItemStartData();
    }
    CurrentPurchasableItem = icon;
    SaveCurrentPurchasableItemStartData();
    Drag();
}

void DraggableAndDroppableWithoutSelection::OnDropped() {
    if (_item->IsSettingInPlace) return;
    StopFollowing();
    SetPurchasableItemStartData();
    if (_previousPurchasableItem) {
        _previousPurchasableItem->SetIconTransparency(_enabledIconTransparency);
        CurrentPurchasableItem = _previousPurchasableItem;
    } else {
        CurrentPurchasableItem = nullptr;
    }
}

void SelectablePurchasableItemControl::Start() {
    if (_currentPurchasableItem) _currentPurchasableItem->SetIconTransparency(_enabledIconTransparency);
    // Applies the first choice through the subclass hook, without the click and buzz that a tap
    // brings.
    SetSkin();
}

void SelectablePurchasableItemControl::OnEnable() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        icon->Selected += Bind(this, &SelectablePurchasableItemControl::IconSelected);
    }
}

void SelectablePurchasableItemControl::OnDisable() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (icon) icon->Selected -= Bind(this, &SelectablePurchasableItemControl::IconSelected);
    }
}

void SelectablePurchasableItemControl::SetSkin(PurchasableItem& icon) {
    // Tapping the icon already chosen is silent and does not run the hook again.
    if (_currentPurchasableItem.get() == &icon) return;
    if (_currentPurchasableItem) _currentPurchasableItem->SetIconTransparency(_disabledIconTransparency);
    _currentPurchasableItem = icon;
    icon.SetIconTransparency(_enabledIconTransparency);
    PurchasableItem::PlayClickButtonSoundAndVibrate();
    SetSkin();
}

}  // namespace nursery::aquarium
