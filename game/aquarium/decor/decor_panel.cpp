/*
 * Maps a category icon to its inventory window and gives all three windows one common start
 * position.
 */
#include "game/aquarium/decor/decor_panel.h"

namespace nursery::aquarium {

RectTransform& AquariumDecorPurchasableItemPanel::GetInventoryPanelRectTransform(PurchasableItem& category) {
    switch (category.PurchasableItemType()) {
        case ItemType::JugPanel: return *_jugInventoryPanelRectTransform;
        case ItemType::GrottoPanel: return *_grottoInventoryPanelRectTransform;
        // Any type but JugPanel and GrottoPanel lands here, StarfishPanel included, so a further
        // category needs a case of its own.
        default: return *_starfishInventoryPanelRectTransform;
    }
}

void AquariumDecorPurchasableItemPanel::SetStartInventoryPanelPosition(Vec2 position) {
    for (const Ref<RectTransform>& inventory :
         {_grottoInventoryPanelRectTransform, _jugInventoryPanelRectTransform, _starfishInventoryPanelRectTransform}) {
        inventory->SetAnchoredPosition(position);
    }
}

}  // namespace nursery::aquarium
