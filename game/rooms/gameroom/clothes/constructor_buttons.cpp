/*
 * Builds the wardrobe's tabs, shelves and product buttons and passes taps upward. The Fill
 * functions assemble the templates and set the references that the Initialize methods then use, so
 * a template must be filled before its component is initialized. A tap on a product travels as an
 * index from its button to its shelf, which turns it into the product itself and raises that for
 * the wardrobe. FitShelf runs last, when the buttons it counts exist.
 */
#include "game/rooms/gameroom/clothes/constructor_buttons.h"

#include "engine/content/content.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "game/state/panels/item_tray.h"

namespace nursery::gameroom {
namespace {

constexpr Vec2 kTabIconSize{70};
// The usual plate, and also the size that FitShelf must beat before it changes a shelf.
constexpr Vec2 kProductSize{150};
constexpr Vec2 kShelfSpacing{14};
constexpr int kShelfColumns = 4;
/// A short shelf's bigger plates stand in so many columns.
constexpr int kShortShelfColumns = 3;
constexpr float kShelfPadding = 14;
/// How much of its plate a product's picture takes, at any size of plate.
constexpr float kIconShare = 0.75f;
constexpr float kFaded = 0.5f;

Image& AddIcon(SceneObject& button, Vec2 size) {
    auto& icon = AddRect(button, "Icon", size).object().Add<Image>();
    icon.preserveAspect = true;
    // The picture lies over its button and must not take the touches meant for it.
    icon.raycastTarget = false;
    return icon;
}

}  // namespace

// Adds a click listener on each call, so a second call on the same tab would raise OnGroupSelected
// twice a tap.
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

// Buttons are made in the order of _groupCostumes, so a button's index is also its product's place
// there. ProductSelected depends on that.
void ProductsGroupPanel::Initialize(const SelectableProductsGroup& group, int groupIndex) {
    _panelIndex = groupIndex;
    _typeOfProductsOnPanel = group._groupProductsType;
    _groupCostumes = group._products;
    for (int index = 0; index < std::ssize(_groupCostumes); ++index) {
        // Names extend the shelf's own: under a shelf named Shelf1_, the third button is Shelf1_2.
        SceneObject& item = Instantiate(object().name() + std::to_string(index), _costumeButtonTemplate, object());
        auto& button = item.Get<ProductSelectionButton>();
        button.Initialize(_groupCostumes[static_cast<std::size_t>(index)]->_costumeLogo, index);
        button.OnProductSelected += Bind(this, &ProductsGroupPanel::ProductSelected);
        _groupProductsButtons.emplace_back(button);
    }
    FitShelf(object());
}

void ProductsGroupPanel::ProductSelected(int productIndex) {
    // An index outside the group throws here instead of reading past the list.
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
    // The plate starts without a picture; ProductSelectionButton::Initialize sets the product's
    // own.
    product._buttonComponent = FillPlateButton(button, Sprite());
    product._imageComponent = button["Icon"].Get<Image>();
    product._canvasGroup = button.Add<CanvasGroup>();
    // The picture grows with its plate, which the shelf sizes.
    auto& icon = button["Icon"].Get<nursery::RectTransform>();
    // Kept from before the anchors change and put back afterwards, so the picture stays nudged
    // from the plate's centre as it was.
    const Vec2 offset = icon.AnchoredPosition();
    // With a share of 0.75 the anchors stand at 0.125 and 0.875 of the plate, and the zero size
    // delta makes the picture span just that stretch.
    icon.SetAnchors(Vec2((1 - kIconShare) / 2), Vec2((1 + kIconShare) / 2));
    icon.SetSizeDelta(Vec2(0));
    icon.SetAnchoredPosition(offset);
}

void FillGroupPanel(SceneObject& panel) {
    // Hung from the top of the window, so that a short shelf starts where a long one does.
    auto& rect = panel.GetOrAdd<nursery::RectTransform>();
    // Anchored to both top corners, the shelf takes its window's full width, while its height is
    // left to the size fitter.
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

// Finds the largest square plate that lets three columns fit the window both ways. In a window of
// 600 by 500, six products make two rows: 181 across and 229 down, so plates become 181. Twelve
// make four rows with 107 down, less than 150, so the shelf keeps its four columns.
void FitShelf(SceneObject& shelf) {
    const auto items = static_cast<int>(shelf.Children().size());
    const Vec2 window = shelf.parent()->Get<nursery::RectTransform>().Size();
    // Rounds up, so seven products need three rows.
    const int rows = (items + kShortShelfColumns - 1) / kShortShelfColumns;
    const auto across = static_cast<float>(kShortShelfColumns);
    // An empty shelf has no rows, and counting one avoids a division by zero.
    const auto down = static_cast<float>(std::max(rows, 1));
    const float wide = (window.x - 2 * kShelfPadding - (across - 1) * kShelfSpacing.x) / across;
    const float high = (window.y - 2 * kShelfPadding - (down - 1) * kShelfSpacing.y) / down;
    const float plate = std::min(wide, high);
    if (plate <= kProductSize.x) return;
    auto& grid = shelf.Get<GridLayoutGroup>();
    grid.columns = kShortShelfColumns;
    grid.cellSize = Vec2(plate);
}

}  // namespace nursery::gameroom
