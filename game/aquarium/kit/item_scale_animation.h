#pragma once

#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

class Item;
class PurchasableItemPanel;

/// A target's pulse: it plays when an icon touches or lands on the target, and stops when the category changes. Its
/// completion is the cue for whatever comes alive with the placed item.
class ItemScaleAnimation : public ScaleAnimation {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;

    void Init() override;
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();

private:
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

    Ref<Item> _item;
};

}  // namespace nursery::aquarium
