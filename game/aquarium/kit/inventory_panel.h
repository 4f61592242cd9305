#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

class PurchasableItemPanel;

/// Holds an inventory's scroll view still while one of its icons is dragged.
class ScrollRectMovement final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<PurchasableItem>> _purchasableItems;

private:
    void Wake() override { _scrollRect = Find<ScrollView>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Lock(PurchasableItem&) { SetScrolling(false); }
    void Unlock() { SetScrolling(true); }
    void SetScrolling(bool isScrolling);

    Ref<ScrollView> _scrollRect;
};

/// Lays an inventory's icons out in a column, and makes the content as tall as they need.
class InventoryPanelContent final : public Component {
public:
    // Set by the scene.
    Vec2 _startPosition{0};
    float _offsetBetweenItems = 1;
    float _bottomOffset = 0;

    void Init();
    /// Lays the column out with the configured spacing; the value given is not used.
    void SetOffsetBetweenItems(float offset);
    void RecalculateContentHeight(float height);
    float OffsetBetweenItems() const { return _offsetBetweenItems; }

private:
    Ref<RectTransform> _rectTransform;
    std::vector<Ref<Transform>> _childTransforms;
};

/// The click of a category icon, heard only while the panel takes taps. The tap's own release already starts the
/// slide that makes the panel wait, so what counts is whether it took taps when the finger came down.
class PurchasableButtonClickSound final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _isPressedWhileInteractable = false;
};

}  // namespace nursery::aquarium
