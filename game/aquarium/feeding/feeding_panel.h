#pragma once

#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

class JarAnimator;

/// The feeding scene's categories: the fish and the food jars. A jar that has closed resets the scene.
class AquariumFeedingPurchasableItemPanel final : public PurchasableItemPanel {
public:
    // Set by the scene.
    Ref<RectTransform> _fishInventoryPanelRectTransform;
    Ref<RectTransform> _jarInventoryPanelRectTransform;
    Ref<JarAnimator> _jarAnimator;

    Event<> JarPanelSelected;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    RectTransform& GetInventoryPanelRectTransform(PurchasableItem& category) override;
    void SetStartInventoryPanelPosition(Vec2 position) override;
};

}  // namespace nursery::aquarium
