#pragma once

#include <string>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/aquarium/kit/item_renderer.h"

namespace nursery::aquarium {

class DraggableAndDroppable;
class PurchasableItemPanel;

/// A place in the tank where a dragged item lands. It previews the dragged item, and shows it placed once its drag
/// controller's glide has arrived.
class Item : public Component, public ITriggerListener {
public:
    // Set by the scene. The icons' order is the order of the look's skins.
    Ref<DraggableAndDroppable> _draggableAndDroppable;
    Icons _purchasableItems;
    bool _mustPlaySoundOnSetInPlace = false;
    std::string _itemSetInPlaceAudioClipName = "itemSetInPlace";

    /// The item shown now, if any.
    Ref<PurchasableItem> CurrentPurchasableItem;
    /// An icon has touched the target, or the item shown is placed.
    bool IsSettingInPlace = false;

    /// At the touch of a fitting icon, and again when it is placed.
    Event<> SettingInPlace;

    /// Places the current item without a drag, as a saved choice does.
    void SetInPlace();
    /// The controller's glide has arrived.
    void OnSetInPlace();

    const Icons& PurchasableItems() const { return _purchasableItems; }
    ItemRenderer& GetItemRenderer() const { return *_itemRenderer; }
    bool Fits(const PurchasableItem& icon) const { return IndexOf(_purchasableItems, icon) >= 0; }

    void OnTriggerEnter(Collider2D& other) override;

protected:
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void OnDragging(PurchasableItem& icon) = 0;
    virtual void OnDropped() = 0;

    void Wake() override { _itemRenderer = Get<ItemRenderer>(); }
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

    Ref<ItemRenderer> _itemRenderer;
};

/// A decor target: a failed drag brings back the item it showed before.
class RestorableItem final : public Item {
public:
    /// A failed drag has brought the previous item back.
    Event<> Restored;

    void SelectItem(PurchasableItem& icon);

protected:
    void OnDragging(PurchasableItem& icon) override { SelectItem(icon); }
    void OnDropped() override;

private:
    Ref<PurchasableItem> _previousPurchasableItem;
};

/// A tool's place: a failed drag or a change of category clears it.
class UnrestorableItem final : public Item {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;

    void ResetItem();
    /// A tap on another icon changes the placed tool's look.
    void SetSkin(PurchasableItem& icon);

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDragging(PurchasableItem& icon) override;
    void OnDropped() override;
};

}  // namespace nursery::aquarium
