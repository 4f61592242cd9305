/*
 * Shows on a target the look of the icon being dragged to it, and settles or undoes that look when
 * the drag ends. An icon's touch sets IsSettingInPlace, which makes the later drop harmless, and
 * SettingInPlace tells the drag controller to glide. The controller's SetInPlace event then brings
 * the final colour and sound. RestorableItem falls back to the earlier choice after a failed drag,
 * while UnrestorableItem empties itself.
 */
#include "game/aquarium/kit/item.h"

#include "framework/services/audio/audio_controller.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void Item::SubscribeEvents() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        icon->Dragging += Bind(this, &Item::OnDragging);
        icon->Dropped += Bind(this, &Item::OnDropped);
    }
    if (_draggableAndDroppable) _draggableAndDroppable->SetInPlace += Bind(this, &Item::OnSetInPlace);
}

void Item::UnsubscribeEvents() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (!icon) continue;
        icon->Dragging -= Bind(this, &Item::OnDragging);
        icon->Dropped -= Bind(this, &Item::OnDropped);
    }
    if (_draggableAndDroppable) _draggableAndDroppable->SetInPlace -= Bind(this, &Item::OnSetInPlace);
}

void Item::OnTriggerEnter(Collider2D& other) {
    const auto* icon = other.object().Find<PurchasableItem>();
    if (icon == nullptr || !Fits(*icon)) return;
    // Set before the event, so that listeners and a drop that follows find the landing already
    // under way.
    IsSettingInPlace = true;
    SettingInPlace.Raise();
}

void Item::SetInPlace() {
    // Places the current icon without a drag or glide, so the flag that a touch would have set is
    // set here.
    IsSettingInPlace = true;
    OnSetInPlace();
}

void Item::OnSetInPlace() {
    _itemRenderer->SetRequiredColor();
    if (_mustPlaySoundOnSetInPlace) AudioController::PlaySound(_itemSetInPlaceAudioClipName);
    // After a glide this is the second raise, the first having come at the touch. After a direct
    // SetInPlace it is the one that lets the drag controller adopt the icon.
    SettingInPlace.Raise();
}

void RestorableItem::SelectItem(PurchasableItem& icon) {
    if (CurrentPurchasableItem.get() == &icon) return;
    // With A chosen and B dragged, A is kept here; if B misses, OnDropped shows A again and raises
    // Restored. A first drag that misses has nothing to return to and leaves the target
    // transparent.
    if (CurrentPurchasableItem) _previousPurchasableItem = CurrentPurchasableItem;
    CurrentPurchasableItem = icon;
    IsSettingInPlace = false;
    _itemRenderer->SetSkin(_purchasableItems, icon);
    _itemRenderer->SetDefaultColor();
}

void RestorableItem::OnDropped() {
    if (IsSettingInPlace) return;
    if (_previousPurchasableItem) {
        _itemRenderer->SetSkin(_purchasableItems, *_previousPurchasableItem);
        _itemRenderer->SetRequiredColor();
        CurrentPurchasableItem = _previousPurchasableItem;
        Restored.Raise();
    } else {
        _itemRenderer->SetTransparentColor();
        CurrentPurchasableItem = nullptr;
    }
}

void UnrestorableItem::SubscribeEvents() {
    Item::SubscribeEvents();
    if (_purchasableItemPanel) _purchasableItemPanel->Changing += Bind(this, &UnrestorableItem::ResetItem);
    for (const Ref<PurchasableItem>& icon : _purchasableItems) icon->Selected += Bind(this, &UnrestorableItem::SetSkin);
}

void UnrestorableItem::UnsubscribeEvents() {
    Item::UnsubscribeEvents();
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &UnrestorableItem::ResetItem);
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (icon) icon->Selected -= Bind(this, &UnrestorableItem::SetSkin);
    }
}

void UnrestorableItem::OnDragging(PurchasableItem& icon) {
    // A placed icon stays current, so other icons are refused until ResetItem empties the target.
    if (CurrentPurchasableItem) return;
    CurrentPurchasableItem = icon;
    IsSettingInPlace = false;
    _itemRenderer->SetSkin(_purchasableItems, icon);
    _itemRenderer->SetDefaultColor();
}

void UnrestorableItem::OnDropped() {
    if (IsSettingInPlace) return;
    _itemRenderer->SetTransparentColor();
    CurrentPurchasableItem = nullptr;
}

void UnrestorableItem::SetSkin(PurchasableItem& icon) {
    // A tap changes the look only while the target holds an icon; the colour and the placed state
    // stay as they are.
    if (!CurrentPurchasableItem || CurrentPurchasableItem.get() == &icon) return;
    CurrentPurchasableItem = icon;
    _itemRenderer->SetSkin(_purchasableItems, icon);
}

void UnrestorableItem::ResetItem() {
    if (!IsSettingInPlace) return;
    // Cleared first, because OnDropped returns at once while the flag is set and the target would
    // keep its look.
    IsSettingInPlace = false;
    OnDropped();
}

}  // namespace nursery::aquarium
