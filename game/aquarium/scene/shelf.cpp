#include "game/aquarium/scene/shelf.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/aquarium/kit/inventory_panel.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/scene/aquarium_kit.h"

namespace nursery::aquarium {
namespace {

/// Far enough below its place that a waiting inventory is wholly out of view, also in a 4:3 window.
constexpr float kHiddenDrop = 1250;
/// A dragged tool glides onto its place at this many units a second.
constexpr float kGlideSpeed = 20;

}  // namespace

Shelf AddShelf(Scene& scene, PurchasableItemPanel& panel, const std::vector<Category>& categories) {
    Shelf shelf;
    // The boards are only drawn; the icons on them take the touches.
    scene["Shelf"].Get<Canvas>().takesTouches = false;
    SceneObject& buttons = scene["Shelf/Categories/Buttons"];
    for (const Category& category : categories) {
        PurchasableItem& button = AddIcon(buttons[EnumName(category.button)], category.button);
        // No inventory window holds the buttons.
        button.object().Get<SpriteRenderer>().maskInteraction = MaskInteraction::None;
        button.object().Add<PurchasableButtonClickSound>()._purchasableItemPanel = panel;
        panel._purchasableItems.emplace_back(button);

        SceneObject& inventory = scene["Shelf"][category.inventory];
        Icons items = AddIcons(inventory, category.firstItem);
        AddInventoryWindow(inventory, items);
        shelf.items.push_back(std::move(items));
        shelf.inventories.emplace_back(inventory.Get<RectTransform>());
    }
    const Vec2 shown = shelf.inventories.front()->AnchoredPosition();
    panel._requiredInventoryPanelPosition = shown;
    panel._startInventoryPanelPosition = shown - Vec2(0, kHiddenDrop);
    return shelf;
}

DraggableAndDroppableWithSelection& AddToolPlace(SceneObject& place, PurchasableItemPanel& panel, const Icons& icons,
                                                 Vec2 glideOffset) {
    auto& target = place.Add<UnrestorableItem>();
    target._purchasableItems = icons;
    target._purchasableItemPanel = panel;
    auto& control = place.scene().Create(place.name() + "Control").Add<DraggableAndDroppableWithSelection>();
    control._purchasableItems = icons;
    control._item = target;
    control._purchasableItemPanel = panel;
    control._itemPivotOffset = glideOffset;
    control._automaticFollowingSpeed = kGlideSpeed;
    target._draggableAndDroppable = control;
    return control;
}

}  // namespace nursery::aquarium
