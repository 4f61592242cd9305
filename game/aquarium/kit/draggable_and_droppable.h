#pragma once

#include "game/aquarium/kit/purchasable_item_control.h"

namespace nursery::aquarium {

class Item;
class PurchasableItemPanel;

/// A drag controller with a place to land: an icon that touches its target glides there by itself, growing to the
/// target's size, then jumps home while the target takes on the item's look.
class DraggableAndDroppable : public PurchasableItemControl {
public:
    // Set by the scene.
    Ref<Item> _item;
    float _enabledIconTransparency = 0.5f;
    float _disabledIconTransparency = 1;
    /// From the target's place to where the glide ends.
    Vec2 _itemPivotOffset{0};
    /// World units a second.
    float _automaticFollowingSpeed = 180;

    /// The glide has arrived.
    Event<> SetInPlace;

    bool IsAutomaticFolowing() const { return _isAutomaticFollowing; }
    Vec2 ItemPosition{0};
    Item& GetItem() const { return *_item; }
    float EnabledIconTransparency() const { return _enabledIconTransparency; }
    float DisabledIconTransparency() const { return _disabledIconTransparency; }

protected:
    /// Below this the glide has arrived.
    static constexpr float kArrivalDistance = 0.001f;

    void Init() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    Routine FollowMousePosition() override;
    void OnSettingInPlace();
    /// Grows or shrinks the icon toward the target's size as it nears it.
    void InterpolateScale(Vec2 startPosition, Vec2 startScale);
    /// One frame's step of the glide; true once it has arrived.
    bool Glide();

    bool _isAutomaticFollowing = false;
};

/// One icon at a time; once one is placed, no other can be dragged until the category changes. Taps on icons change
/// the placed tool's look.
class DraggableAndDroppableWithSelection final : public DraggableAndDroppable {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;

    void ChangeIcon(PurchasableItem& icon);
    void ResetPurchasableItem();

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDragging(PurchasableItem& icon) override;
    void OnDropped() override;
};

/// Any icon may be dragged; a failed drag gives the chosen icon back.
class DraggableAndDroppableWithoutSelection final : public DraggableAndDroppable {
protected:
    void OnDragging(PurchasableItem& icon) override;
    void OnDropped() override;

private:
    Ref<PurchasableItem> _previousPurchasableItem;
};

/// Keeps one chosen icon among a set, drawn faded, without moving anything.
class SelectablePurchasableItemControl : public Component {
public:
    // Set by the scene: the icons, and the one chosen at first.
    Icons _purchasableItems;
    Ref<PurchasableItem> _currentPurchasableItem;
    float _enabledIconTransparency = 0.5f;
    float _disabledIconTransparency = 1;

    Ref<PurchasableItem> CurrentPurchasableItem() const { return _currentPurchasableItem; }
    /// Chooses an icon with a click and a buzz.
    void SetSkin(PurchasableItem& icon);
    /// What a subclass does once an icon is chosen.
    virtual void SetSkin() {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void IconSelected(PurchasableItem& icon) { SetSkin(icon); }
};

}  // namespace nursery::aquarium
