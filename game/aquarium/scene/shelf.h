#pragma once

#include <string_view>
#include <vector>

#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/item_renderer.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

/// One category of a scene's shelf: its button below "Categories/Buttons" and its inventory of five items.
struct Category {
    ItemType button;
    std::string_view inventory;
    ItemType firstItem;
};

/// What `AddShelf` made, in the order of the categories given.
struct Shelf {
    std::vector<Icons> items;
    std::vector<Ref<RectTransform>> inventories;
};

/// Makes the category buttons and the inventories' icons of the camera canvas "Shelf", and hands the buttons to the
/// panel, which slides the inventories up from below the view.
Shelf AddShelf(Scene& scene, PurchasableItemPanel& panel, const std::vector<Category>& categories);

/// Makes `place`, which already has its look, the place of a tool in the tank: one of `icons` dragged onto it glides
/// there, `glideOffset` from its middle, and shows placed until the category changes.
DraggableAndDroppableWithSelection& AddToolPlace(SceneObject& place, PurchasableItemPanel& panel, const Icons& icons,
                                                 Vec2 glideOffset);

}  // namespace nursery::aquarium
