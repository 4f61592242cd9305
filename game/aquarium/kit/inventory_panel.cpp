/*
 * Three independent helpers for the inventory: one locks scrolling during a drag, one lays out the
 * column of icons, and one plays the category click.
 */
#include "game/aquarium/kit/inventory_panel.h"

#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void ScrollRectMovement::OnEnable() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        icon->Dragging += Bind(this, &ScrollRectMovement::Lock);
        icon->Dropped += Bind(this, &ScrollRectMovement::Unlock);
    }
}

void ScrollRectMovement::OnDisable() {
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        if (!icon) continue;
        icon->Dragging -= Bind(this, &ScrollRectMovement::Lock);
        icon->Dropped -= Bind(this, &ScrollRectMovement::Unlock);
    }
}

void ScrollRectMovement::SetScrolling(bool isScrolling) {
    if (_scrollRect) _scrollRect->vertical = isScrolling;
}

void InventoryPanelContent::Init() {
    _rectTransform = Find<RectTransform>();
    _childTransforms.clear();
    // The children are gathered here once; icons added later are not laid out until Init runs
    // again.
    for (const Ref<SceneObject>& child : object().Children()) _childTransforms.push_back(child->transform());
}

void InventoryPanelContent::SetOffsetBetweenItems(float) {
    if (_childTransforms.empty()) Init();
    if (_childTransforms.empty()) return;
    _childTransforms.front()->SetLocalPosition(Vec3(_startPosition, 0));
    for (std::size_t i = 1; i < _childTransforms.size(); ++i) {
        const Vec3 above = _childTransforms[i - 1]->LocalPosition();
        // With a start y of -50 and a spacing of 100, three icons stand at -50, -150 and -250.
        _childTransforms[i]->SetLocalPosition(Vec3(above.x, above.y - _offsetBetweenItems, 0));
    }
    RecalculateContentHeight(_childTransforms.back()->LocalPosition().y);
}

void InventoryPanelContent::RecalculateContentHeight(float height) {
    if (!_rectTransform) return;
    // The start offset is counted again as a margin below the last icon. With that icon at -250, a
    // start y of -50 and a bottom offset of 20, the height is |-250 - 50 - 20| = 320.
    _rectTransform->SetSize(Vec2(_rectTransform->Size().x, std::abs(height + _startPosition.y - _bottomOffset)));
}

void PurchasableButtonClickSound::OnPointerDown(const PointerEvent&) {
    // Without a panel the press counts as refused, and the click stays silent.
    _isPressedWhileInteractable = _purchasableItemPanel && _purchasableItemPanel->Interactable();
}

void PurchasableButtonClickSound::OnPointerClick(const PointerEvent&) {
    if (_isPressedWhileInteractable) PurchasableItem::PlayClickButtonSoundAndVibrate();
}

}  // namespace nursery::aquarium
