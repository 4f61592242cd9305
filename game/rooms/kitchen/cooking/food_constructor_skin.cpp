/*
 * Reads the tastes of each food from a shared data file and turns them into skins. A list is found
 * by its name, and each entry gives an icon and a skin name. Drinks and porridges go through one
 * template that adds a colour to the same basic skin.
 */
#include "game/rooms/kitchen/cooking/food_constructor_skin.h"

#include "engine/content/content.h"

namespace nursery::kitchen {
namespace {

/// From "#rrggbb".
Color ParseColor(const std::string& text) {
    constexpr int kHexadecimal = 16;
    // The first character is dropped unchecked and the rest is read as hexadecimal: "#ff8000"
    // gives 0xff8000. Text with no digit there makes stoul() throw.
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, kHexadecimal)));
}

const DataValue& TastesIn(std::string_view list) {
    return Content::GetData("data/kitchen_tastes")[list];
}

FoodConstructorSkin ReadTaste(GameProductType type, const DataValue& taste) {
    return {type, Content::GetSprite(taste["icon"].AsText()), taste["skin"].AsText()};
}

/// A list whose tastes each have a colour too.
template <class Skin>
std::vector<Skin> LoadColoured(GameProductType type, std::string_view list) {
    std::vector<Skin> tastes;
    for (const DataValue& taste : TastesIn(list)) {
        // Any `Skin` used here needs a constructor that takes the basic skin and a colour.
        tastes.emplace_back(ReadTaste(type, taste), ParseColor(taste["color"].AsText()));
    }
    return tastes;
}

}  // namespace

std::vector<FoodConstructorSkin> FoodConstructorSkin::Load(GameProductType type, std::string_view list) {
    std::vector<FoodConstructorSkin> tastes;
    for (const DataValue& taste : TastesIn(list)) tastes.push_back(ReadTaste(type, taste));
    return tastes;
}

std::vector<DrinkSkin> DrinkSkin::Load(GameProductType type, std::string_view list) {
    return LoadColoured<DrinkSkin>(type, list);
}

std::vector<PorrigeSkin> PorrigeSkin::Load(std::string_view list) {
    return LoadColoured<PorrigeSkin>(GameProductType::Pap, list);
}

}  // namespace nursery::kitchen
