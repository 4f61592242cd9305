#pragma once

#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

/// The decorating scene's categories: grottoes, jugs and starfish.
class AquariumDecorPurchasableItemPanel final : public PurchasableItemPanel {
public:
    // Set by the scene.
    Ref<RectTransform> _grottoInventoryPanelRectTransform;
    Ref<RectTransform> _jugInventoryPanelRectTransform;
    Ref<RectTransform> _starfishInventoryPanelRectTransform;

protected:
    RectTransform& GetInventoryPanelRectTransform(PurchasableItem& category) override;
    void SetStartInventoryPanelPosition(Vec2 position) override;
};

}  // namespace nursery::aquarium
