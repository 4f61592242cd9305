#include "game/rooms/gameroom/clothes/wardrobe.h"

#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/ui/cover.h"
#include "game/state/products/costume.h"

namespace nursery::gameroom {
namespace {

constexpr std::string_view kCostumeSheet = "sheets/clothes_costumes/";

/// The cards as drawn about their pivots, less a rim: their corners are rounded 64 units, so 24 units in from each
/// edge, and a few pixels more than filtering reaches, a card is opaque.
constexpr float kCardRim = 24;
constexpr Vec2 kStageCard{540, 800};
constexpr Vec2 kClosetCard{740, 800};

using Part = std::optional<SpriteSkin> Costume::*;

/// A skin that is drawn about its anchor, so that it needs no offset of its own.
std::optional<SpriteSkin> SkinOf(const std::string& sprite) {
    if (!Content::HasSprite(sprite)) return std::nullopt;
    return SpriteSkin{Content::GetSprite(sprite)};
}

std::shared_ptr<const Costume> WholeCostume(std::string_view name) {
    const std::string parts = std::string(kCostumeSheet) + std::string(name) + "/";
    auto costume = std::make_shared<Costume>();
    costume->_costumeLogo = CostumeIcon(name);
    costume->_headClothes = SkinOf(parts + "Head");
    costume->_glasses = SkinOf(parts + "Glasses");
    costume->_bodyClothes = SkinOf(parts + "Body");
    costume->_shoes = SkinOf(parts + "Shoes");
    costume->_tailClothes = SkinOf(parts + "Tail");
    return costume;
}

/// A tab of single things, each worn in the same place: its sheet's items are both the icons and what is worn.
SelectableProductsGroup Singles(GameProductType type, std::string_view sheet, std::string_view tabIcon, Part part) {
    SelectableProductsGroup group{._groupProductsType = type, ._productIcon = Content::GetSprite(tabIcon)};
    for (const Sprite& sprite : Content::GetSprites(sheet)) {
        auto item = std::make_shared<Costume>();
        item->_costumeLogo = sprite;
        (*item).*part = SpriteSkin{sprite};
        group._products.push_back(std::move(item));
    }
    return group;
}

SelectableProductsGroup Costumes() {
    SelectableProductsGroup group{._groupProductsType = GameProductType::PersonCostume,
                                  ._productIcon = Content::GetSprite("sheets/gameroom/Clothes")};
    for (const std::string_view name : kCostumes) group._products.push_back(WholeCostume(name));
    return group;
}

}  // namespace

void CoverWithCards(SceneObject& wardrobe) {
    wardrobe["Stage"].Add<Cover>(Rect::Around(Vec2(0), kStageCard - 2 * kCardRim));
    wardrobe["Closet"].Add<Cover>(Rect::Around(Vec2(0), kClosetCard - 2 * kCardRim));
}

Sprite CostumeIcon(std::string_view costume) {
    return Content::GetSprite(std::string(kCostumeSheet) + std::string(costume));
}

TexturesNearView& KeepWardrobePictures(Scene& room, std::string_view rigPart) {
    auto& pictures = room["Camera"].Add<TexturesNearView>();
    pictures.textures = Content::GetTextures(kWardrobeSheets);
    if (rigPart.empty()) return pictures;
    const auto rig = Content::GetArt("rigs/baby");
    for (int page = 0; page < std::ssize(rig->textures); ++page) {
        if (rig->baked.pages[page].part == rigPart) pictures.textures.push_back(rig->textures[page]);
    }
    return pictures;
}

std::vector<SelectableProductsGroup> WardrobeGroups() {
    using enum GameProductType;
    return {
        Singles(Hats, "sheets/clothes_hats", "sheets/clothes_hats/Cap", &Costume::_headClothes),
        Costumes(),
        Singles(Shirt, "sheets/clothes_shirts", "sheets/clothes_shirts/Star", &Costume::_bodyClothes),
        // Diapers are worn where tops are, so a diaper and a top take each other's place.
        Singles(Diapers, "sheets/clothes_diapers", "sheets/clothes_diapers/Hearts", &Costume::_bodyClothes),
        Singles(Boot, "sheets/clothes_boots", "sheets/clothes_boots/Sneakers", &Costume::_shoes),
        Singles(Glasses, "sheets/clothes_glasses", "sheets/clothes_glasses/Stars", &Costume::_glasses),
    };
}

}  // namespace nursery::gameroom
