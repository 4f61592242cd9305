/*
 * Swaps inventories when a category icon is tapped. The old category gets its resting transparency
 * back, Changing is raised, and a tween sequence then moves the old inventory out and the new one
 * in. The interactable flag drops when the sequence starts and rises when it completes; a tap that
 * finds it down is ignored.
 */
#include "game/aquarium/kit/purchasable_item_panel.h"

#include "engine/input/input.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::aquarium {

void PurchasableItemPanel::SubscribeEvents() {
    // One finger at a time: a second one would drag a second icon past every controller.
    Input::SetMultiTouch(false);
    for (const Ref<PurchasableItem>& category : _purchasableItems) {
        category->Selected += Bind(this, &PurchasableItemPanel::CategorySelected);
    }
}

void PurchasableItemPanel::UnsubscribeEvents() {
    // The touch setting belongs to the whole input system, so it is given back when the panel is
    // disabled.
    Input::SetMultiTouch(true);
    for (const Ref<PurchasableItem>& category : _purchasableItems) {
        if (category) category->Selected -= Bind(this, &PurchasableItemPanel::CategorySelected);
    }
}

void PurchasableItemPanel::ShowInventoryPanel(PurchasableItem& category) {
    if (_currentPurchasableItem.get() == &category || !_interactable) return;
    // The first choice raises no Changing. On later ones the listeners run before the new category
    // is stored, so CurrentPurchasableItem() still gives them the old one.
    if (_currentPurchasableItem) {
        _currentPurchasableItem->SetIconTransparency(_disabledIconTransparency);
        Changing.Raise();
    }
    _currentPurchasableItem = category;
    category.SetIconTransparency(_enabledIconTransparency);
    ShowInventoryPanel(GetInventoryPanelRectTransform(category));
}

void PurchasableItemPanel::ShowInventoryPanel(RectTransform& inventory) {
    _interactable = false;
    const Tween slides = Tween::Sequence().SetEase(Ease::OutSine).OwnedBy(this);
    if (_currentInventoryPanelRectTransform) {
        PlayHidePurchasablePanelSound();
        // Appended steps run one after another: at the default 0.75 seconds a swap takes 1.5
        // seconds, and the first opening, with nothing to hide, 0.75.
        slides.Append(
            Tween::MoveAnchored(_currentInventoryPanelRectTransform, _startInventoryPanelPosition, _fadeDuration));
    }
    _currentInventoryPanelRectTransform = inventory;
    // Queued rather than called, so the sound comes as the new inventory starts to move, not
    // together with the hiding sound.
    slides.AppendCallback(Bind(this, &PurchasableItemPanel::PlayShowPurchasablePanelSound));
    slides.Append(Tween::MoveAnchored(inventory, _requiredInventoryPanelPosition, _fadeDuration));
    slides.OnComplete(Bind(this, &PurchasableItemPanel::MakeInteractable));
}

void PurchasableItemPanel::PlayShowPurchasablePanelSound() const {
    AudioController::PlaySound(_showPurchasablePanelAudioClipName);
}

void PurchasableItemPanel::PlayHidePurchasablePanelSound() const {
    AudioController::PlaySound(_hidePurchasablePanelAudioClipName);
}

}  // namespace nursery::aquarium
