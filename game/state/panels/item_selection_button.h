#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// One product of an `ItemSelectionPanel`. Its object also has a `Button` and a `CanvasGroup`.
class ItemSelectionButton final : public Component {
public:
    // Set by the template.
    Ref<SceneObject> _coinImage;
    Ref<Image> _imageComponent;
    Ref<SceneObject> chosenMark;

    /// With `ProductIndex`.
    Event<int> OnProductSelected;

    void Initialize(GameProductType gameProductType, Sprite productIcon, int productIndex, int productPrice,
                    bool setNativeSize);
    /// Every item is available, whatever the save says.
    void SetUnlockedState(bool isUnlocked);
    /// With `visualizeState`, a button that does not react is dimmed, and any other look is dropped.
    void SetInteractableState(bool selectedState, bool visualizeState);
    void MarkChosen() const;
    void SelectionHandler() { OnProductSelected.Raise(_productIndex); }

    int ProductIndex() const { return _productIndex; }
    int ProductPrice() const { return _productPrice; }
    bool IsUnlocked() const { return _isUnlocked; }
    GameProductType ProductType() const { return _productType; }

private:
    void Start() override { SetUnlockedState(true); }

    Ref<Button> _buttonComponent;
    Ref<CanvasGroup> _canvasGroup;
    int _productIndex = 0;
    int _productPrice = 0;
    bool _isUnlocked = false;
    GameProductType _productType = GameProductType::None;
};

}  // namespace nursery
