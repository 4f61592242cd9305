#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/textures_near_view.h"
#include "game/state/products/selectable_product.h"

namespace nursery::gameroom {

/// The sheets of the wardrobe's pictures, which the room does not load: they come as the wardrobe is about to open.
inline constexpr std::array<const char*, 6> kWardrobeSheets{"sheets/clothes_hats",   "sheets/clothes_costumes",
                                                            "sheets/clothes_shirts", "sheets/clothes_diapers",
                                                            "sheets/clothes_boots",  "sheets/clothes_glasses"};

/// Keeps the wardrobe's pictures off the GPU while it is closed, but for what the baby in the room wears of them;
/// and, with `rigPart`, the page of that name of the baby's rig, which the older wardrobe's clothes are drawn from.
/// The wardrobe holds them as it is about to open and lets them go once closed.
TexturesNearView& KeepWardrobePictures(Scene& room, std::string_view rigPart = {});

/// Lets the stage's and the closet's cards hide the room behind them, which then need not be drawn there.
void CoverWithCards(SceneObject& wardrobe);

/// The costumes, in the order of their themes.
inline constexpr std::array<std::string_view, 11> kCostumes{"Disco",  "Dragon",   "Fairy", "Water", "Yellow", "Unicorn",
                                                            "Knight", "Sombrero", "Santa", "Hero",  "Wizard"};

/// The dressing-up tabs, every picture drawn to fit all six babies: hats, costumes (the tab shown first), tops,
/// diapers, shoes and glasses.
std::vector<SelectableProductsGroup> WardrobeGroups();

/// The icon of a whole costume.
Sprite CostumeIcon(std::string_view costume);

}  // namespace nursery::gameroom
