/*
 * Gives the shared item panel its fish and jar inventories and resets it once the jar has closed.
 */
#include "game/aquarium/feeding/feeding_panel.h"

#include "game/aquarium/feeding/jar.h"

namespace nursery::aquarium {

void AquariumFeedingPurchasableItemPanel::SubscribeEvents() {
    PurchasableItemPanel::SubscribeEvents();
    // Needs the jar's animator to be wired by now, unlike the guarded unsubscribing below.
    _jarAnimator->Closed += Bind(this, &PurchasableItemPanel::ForcedReset);
}

void AquariumFeedingPurchasableItemPanel::UnsubscribeEvents() {
    PurchasableItemPanel::UnsubscribeEvents();
    if (_jarAnimator) _jarAnimator->Closed -= Bind(this, &PurchasableItemPanel::ForcedReset);
}

// More than a lookup: every category but the fish one also raises JarPanelSelected, so an extra
// call announces the jars again.
RectTransform& AquariumFeedingPurchasableItemPanel::GetInventoryPanelRectTransform(PurchasableItem& category) {
    if (category.PurchasableItemType() == ItemType::FishPanel) return *_fishInventoryPanelRectTransform;
    JarPanelSelected.Raise();
    return *_jarInventoryPanelRectTransform;
}

void AquariumFeedingPurchasableItemPanel::SetStartInventoryPanelPosition(Vec2 position) {
    // Both inventories start from the same position.
    _fishInventoryPanelRectTransform->SetAnchoredPosition(position);
    _jarInventoryPanelRectTransform->SetAnchoredPosition(position);
}

}  // namespace nursery::aquarium
