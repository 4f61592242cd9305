#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/state/products/selectable_product.h"

namespace nursery::gameroom {

/// A tab of the wardrobe, which shows one group of clothes. Its mark shows while its group does.
class ConstructorGroupButton final : public UiComponent {
public:
    // Set by the template.
    Ref<Image> _image;
    Ref<Button> _button;
    Ref<SceneObject> _selectedMark;

    /// With the group's index.
    Event<int> OnGroupSelected;

    void Initialize(const Sprite& icon, int groupIndex);
    void SetSelectedState(bool isSelected) const { _selectedMark->SetActive(isSelected); }

private:
    int _groupIndex = 0;
};

/// One piece of clothing on a shelf of the wardrobe.
class ProductSelectionButton final : public UiComponent {
public:
    // Set by the template.
    Ref<Button> _buttonComponent;
    Ref<Image> _imageComponent;
    Ref<CanvasGroup> _canvasGroup;

    /// With `ProductIndex`.
    Event<int> OnProductSelected;

    void Initialize(const Sprite& icon, int productIndex);
    /// Usable at full strength, or unusable and faded to half.
    void SetSelectedState(bool isSelected) const;
    int ProductIndex() const { return _productIndex; }

private:
    int _productIndex = 0;
};

/// The shelf of one group: a grid of its products' buttons, in the group's order.
class ProductsGroupPanel final : public UiComponent {
public:
    // Set by the template.
    Template _costumeButtonTemplate;

    Event<const SelectableProduct&> OnProductSelected;

    void Initialize(const SelectableProductsGroup& group, int groupIndex);
    RectTransform& RectTransform() const { return rect(); }
    int PanelIndex() const { return _panelIndex; }
    const std::vector<Ref<ProductSelectionButton>>& Buttons() const { return _groupProductsButtons; }

private:
    void ProductSelected(int productIndex);

    GameProductType _typeOfProductsOnPanel = GameProductType::None;
    std::vector<Ref<ProductSelectionButton>> _groupProductsButtons;
    std::vector<std::shared_ptr<const SelectableProduct>> _groupCostumes;
    int _panelIndex = 0;
};

/// The templates of the three, as the wardrobe's art draws them.
void FillGroupButton(SceneObject& button);
void FillProductButton(SceneObject& button);
void FillGroupPanel(SceneObject& panel);

/// A shelf shows its products in four columns of the usual size, and scrolls when they are more than its window holds.
/// One short enough for three columns of bigger plates to fill the window without scrolling gets those instead, so that
/// it does not stand half empty. Call it once the shelf has its buttons.
void FitShelf(SceneObject& shelf);

}  // namespace nursery::gameroom
