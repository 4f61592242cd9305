#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

/// Holds the chosen fish icon, announcing it when the scene starts and whenever a fish icon is tapped.
class ContinuousItem final : public Component {
public:
    // Set by the scene.
    Ref<PurchasableItem> _currentPurchasableItem;
    std::vector<Ref<PurchasableItem>> _purchasableItems;

    Event<PurchasableItem&> Selected;

    Ref<PurchasableItem> CurrentPurchasableItem() const { return _currentPurchasableItem; }
    /// The icon of that type, if the set has one.
    PurchasableItem* IconOf(ItemType type) const;
    void SetSkin(PurchasableItem& icon);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows whatever its object's continuous item has chosen.
class ContinuousItemRenderer : public Component {
public:
    virtual void Init() { _continuousItem = Get<ContinuousItem>(); }
    virtual void SetSkin(PurchasableItem& icon) = 0;

protected:
    Ref<ContinuousItem> _continuousItem;

private:
    void Wake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// The fish's look: one of three rigs, and a skin of it, for each of the five fish.
class FishContinuousItemRenderer final : public ContinuousItemRenderer {
public:
    // Set by the scene: three rigs, and the skin each fish starts in.
    std::string _defaultSkeletonDataAsset;
    std::string _defaultInitialSkinName;  ///< Fish1.
    std::string _secondSkeletonDataAsset;
    std::string _firstDefaultInitialSkinName;   ///< Fish2.
    std::string _secondDefaultInitialSkinName;  ///< Fish3.
    std::string _thirdSkeletonDataAsset;
    std::string _firstThirdInitialSkinName;   ///< Fish4.
    std::string _secondThirdInitialSkinName;  ///< Fish5, and any other.

    /// With the type shown; the saved choice's cue.
    Event<ItemType> OnSkinChanged;

    void Init() override;
    void SetSkin(PurchasableItem& icon) override { SetSkin(icon.PurchasableItemType()); }
    void SetSkin(ItemType type);

private:
    struct SkeletonSet {
        const std::string& rig;
        const std::string& initialSkin;
    };

    SkeletonSet SetOf(ItemType type) const;

    Ref<Skeleton> _skeletonAnimator;
    std::string _currentSkeletonDataAsset;
};

}  // namespace nursery::aquarium
