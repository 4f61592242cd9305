#pragma once

#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

/// The cleaning scene's categories: the sponge, the net and the snail.
class AquariumCleaningPurchasableItemPanel final : public PurchasableItemPanel {
public:
    // Set by the scene.
    Ref<RectTransform> _spongeInventoryPanelRectTransform;
    Ref<RectTransform> _netInventoryPanelRectTransform;
    Ref<RectTransform> _snailInventoryPanelRectTransform;

    Event<> SpongePanelSelected;
    /// Nothing in the scene listens to it.
    Event<> NetPanelSelected;

protected:
    RectTransform& GetInventoryPanelRectTransform(PurchasableItem& category) override;
    void SetStartInventoryPanelPosition(Vec2 position) override;
};

}  // namespace nursery::aquarium
