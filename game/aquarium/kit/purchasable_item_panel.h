#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

/// The column of category icons. Tapping a category slides the old inventory out and its own in; the chosen category
/// is drawn faded. Each scene's subclass knows its inventories.
class PurchasableItemPanel : public Component {
public:
    // Set by the scene.
    std::vector<Ref<PurchasableItem>> _purchasableItems;
    /// Anchored positions: where inventories wait hidden, and where the shown one stands.
    Vec2 _startInventoryPanelPosition{0};
    Vec2 _requiredInventoryPanelPosition{0};
    float _fadeDuration = 0.75f;
    float _enabledIconTransparency = 0.5f;
    float _disabledIconTransparency = 1;
    std::string _showPurchasablePanelAudioClipName = "showPurchasablePanel";
    std::string _hidePurchasablePanelAudioClipName = "hidePurchasablePanel";

    /// Another category was chosen, or a reset was forced: every tool and target goes back to rest.
    Event<> Changing;

    void ShowInventoryPanel(PurchasableItem& category);
    void ShowInventoryPanel(RectTransform& inventory);
    void ForcedReset() { Changing.Raise(); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    void MakeInteractable() { _interactable = true; }
    void MakeNonInteractable() { _interactable = false; }
    void ChangeInteractableState(bool isInteractable) { _interactable = isInteractable; }

    Ref<PurchasableItem> CurrentPurchasableItem() const { return _currentPurchasableItem; }
    Ref<RectTransform> CurrentInventoryPanel() const { return _currentInventoryPanelRectTransform; }

    void PlayShowPurchasablePanelSound() const;
    void PlayHidePurchasablePanelSound() const;

protected:
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual RectTransform& GetInventoryPanelRectTransform(PurchasableItem& category) = 0;
    virtual void SetStartInventoryPanelPosition(Vec2 position) = 0;

    void Wake() override { SetStartInventoryPanelPosition(_startInventoryPanelPosition); }
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

private:
    void CategorySelected(PurchasableItem& category) { ShowInventoryPanel(category); }

    Ref<PurchasableItem> _currentPurchasableItem;
    Ref<RectTransform> _currentInventoryPanelRectTransform;
    bool _interactable = true;
};

}  // namespace nursery::aquarium
