/*
 * Keeps the chosen fish icon and turns it into a rig and skin. A tapped icon raises its Selected,
 * ContinuousItem stores it and raises its own Selected, and the renderer on the same object
 * dresses the skeleton.
 */
#include "game/aquarium/feeding/continuous_item.h"

namespace nursery::aquarium {

PurchasableItem* ContinuousItem::IconOf(ItemType type) const {
    for (const auto& icon : _purchasableItems) {
        if (icon && icon->PurchasableItemType() == type) return icon.get();
    }
    return nullptr;
}

void ContinuousItem::Start() {
    // Announces the preset choice, so the look is set without a tap.
    if (_currentPurchasableItem) Selected.Raise(*_currentPurchasableItem);
}

void ContinuousItem::OnEnable() {
    for (const auto& icon : _purchasableItems) icon->Selected += Bind(this, &ContinuousItem::SetSkin);
}

void ContinuousItem::OnDisable() {
    for (const auto& icon : _purchasableItems) {
        if (icon) icon->Selected -= Bind(this, &ContinuousItem::SetSkin);
    }
}

void ContinuousItem::SetSkin(PurchasableItem& icon) {
    if (_currentPurchasableItem.get() == &icon) return;
    // Stored before the event, so a listener that asks for the current icon gets the new one. A
    // repeated tap has already returned above.
    _currentPurchasableItem = icon;
    Selected.Raise(icon);
}

void ContinuousItemRenderer::OnEnable() {
    _continuousItem->Selected += Bind(this, &ContinuousItemRenderer::SetSkin);
}

void ContinuousItemRenderer::OnDisable() {
    if (_continuousItem) _continuousItem->Selected -= Bind(this, &ContinuousItemRenderer::SetSkin);
}

void FishContinuousItemRenderer::Init() {
    // The base sets _continuousItem, which OnEnable subscribes to.
    ContinuousItemRenderer::Init();
    _skeletonAnimator = Get<Skeleton>();
    _currentSkeletonDataAsset = _skeletonAnimator->RigName();
}

FishContinuousItemRenderer::SkeletonSet FishContinuousItemRenderer::SetOf(ItemType type) const {
    switch (type) {
        case ItemType::Fish1: return {_defaultSkeletonDataAsset, _defaultInitialSkinName};
        case ItemType::Fish2: return {_secondSkeletonDataAsset, _firstDefaultInitialSkinName};
        case ItemType::Fish3: return {_secondSkeletonDataAsset, _secondDefaultInitialSkinName};
        case ItemType::Fish4: return {_thirdSkeletonDataAsset, _firstThirdInitialSkinName};
        default: return {_thirdSkeletonDataAsset, _secondThirdInitialSkinName};
    }
}

void FishContinuousItemRenderer::SetSkin(ItemType type) {
    const SkeletonSet set = SetOf(type);
    // The rig is changed only when it differs, and before the skin, which belongs to it. Fish2 to
    // Fish3 shares the second rig and swaps just the skin; Fish3 to Fish4 swaps both.
    if (set.rig != _currentSkeletonDataAsset) _skeletonAnimator->SetRig(set.rig);
    _currentSkeletonDataAsset = set.rig;
    _skeletonAnimator->SetSkin(set.initialSkin);
    OnSkinChanged.Raise(type);
}

}  // namespace nursery::aquarium
