#include "game/rooms/gameroom/clothes/constructor_buttons.h"

#include "engine/content/content.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "game/state/panels/item_tray.h"

namespace nursery::gameroom {
namespace {

constexpr Vec2 kTabIconSize{70};
constexpr Vec2 kProductSize{150};
constexpr Vec2 kShelfSpacing{14};
constexpr int kShelfColumns = 4;
constexpr float kShelfPadding = 14;
constexpr float kFaded = 0.5f;

Image& AddIcon(SceneObject& button, Vec2 size) {
    auto& icon = AddRect(button, "Icon", size).object().Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

}  // namespace

void ConstructorGroupButton::Initialize(const Sprite& icon, int groupIndex) {
    _groupIndex = groupIndex;
    _image->sprite = icon;
    _button->OnClick += Bind(this, [this] { OnGroupSelected.Raise(_groupIndex); });
}

void ProductSelectionButton::Initialize(const Sprite& icon, int productIndex) {
    _productIndex = productIndex;
    _imageComponent->sprite = icon;
    _buttonComponent->OnClick += Bind(this, [this] { OnProductSelected.Raise(_productIndex); });
}

void ProductSelectionButton::SetSelectedState(bool isSelected) const {
    _buttonComponent->interactable = isSelected;
    _canvasGroup->alpha = isSelected ? 1 : kFaded;
}

void ProductsGroupPanel::Initialize(const SelectableProductsGroup& group, int groupIndex) {
    _panelIndex = groupIndex;
    _typeOfProductsOnPanel = group._groupProductsType;
    _groupCostumes = group._products;
    for (int index = 0; index < std::ssize(_groupCostumes); ++index) {
        SceneObject& item = Instantiate(object().name() + std::to_string(index), _costumeButtonTemplate, object());
        auto& button = item.Get<ProductSelectionButton>();
        button.Initialize(_groupCostumes[static_cast<std::size_t>(index)]->_costumeLogo, index);
        button.OnProductSelected += Bind(this, &ProductsGroupPanel::ProductSelected);
        _groupProductsButtons.emplace_back(button);
    }
}

void ProductsGroupPanel::ProductSelected(int productIndex) {
    OnProductSelected.Raise(*_groupCostumes.at(static_cast<std::size_t>(productIndex)));
}

void FillGroupButton(SceneObject& button) {
    Content::Build(button, "sheets/room/StartButton");
    auto& tab = button.Add<ConstructorGroupButton>();
    tab._image = AddIcon(button, kTabIconSize);
    tab._button = button.Add<Button>();
    tab._selectedMark = button["Mark"];
}

void FillProductButton(SceneObject& button) {
    auto& product = button.Add<ProductSelectionButton>();
    product._buttonComponent = FillPlateButton(button, Sprite());
    product._imageComponent = button["Icon"].Get<Image>();
    product._canvasGroup = button.Add<CanvasGroup>();
}

void FillGroupPanel(SceneObject& panel) {
    // Hung from the top of the window, so that a short shelf starts where a long one does.
    auto& rect = panel.GetOrAdd<nursery::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    auto& grid = panel.Add<GridLayoutGroup>();
    grid.padding.top = kShelfPadding;
    grid.cellSize = kProductSize;
    grid.spacing = kShelfSpacing;
    grid.columns = kShelfColumns;
    grid.childAlignment = TextAnchor::UpperCenter;
    panel.Add<ContentSizeFitter>();
    panel.Add<ProductsGroupPanel>()._costumeButtonTemplate = FillProductButton;
}

}  // namespace nursery::gameroom
