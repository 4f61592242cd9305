/*
 * Maps a chosen category to its inventory panel and announces the sponge and the net on the way.
 * The event is raised before the panel is returned, so listeners run first.
 */
#include "game/aquarium/cleaning/cleaning_panel.h"

namespace nursery::aquarium {

RectTransform& AquariumCleaningPurchasableItemPanel::GetInventoryPanelRectTransform(PurchasableItem& category) {
    switch (category.PurchasableItemType()) {
        case ItemType::NetPanel: NetPanelSelected.Raise(); return *_netInventoryPanelRectTransform;
        case ItemType::SpongePanel: SpongePanelSelected.Raise(); return *_spongeInventoryPanelRectTransform;
        // Other types also land here, and no event is raised for them.
        default: return *_snailInventoryPanelRectTransform;
    }
}

void AquariumCleaningPurchasableItemPanel::SetStartInventoryPanelPosition(Vec2 position) {
    for (const auto& inventory :
         {_spongeInventoryPanelRectTransform, _netInventoryPanelRectTransform, _snailInventoryPanelRectTransform}) {
        inventory->SetAnchoredPosition(position);
    }
}

}  // namespace nursery::aquarium
