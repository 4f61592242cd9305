#include "game/rooms/kitchen/cooking/food_constructor_skin.h"

#include "engine/content/content.h"

namespace nursery::kitchen {
namespace {

/// From "#rrggbb".
Color ParseColor(const std::string& text) {
    constexpr int kHexadecimal = 16;
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, kHexadecimal)));
}

}  // namespace

std::vector<FoodConstructorSkin> FoodConstructorSkin::Load(GameProductType type, std::string_view list) {
    const DataValue& lists = Content::GetData("data/kitchen_tastes");
    std::vector<FoodConstructorSkin> tastes;
    for (const DataValue& taste : lists[list]) {
        tastes.emplace_back(type, Content::GetSprite(taste["icon"].AsText()), taste["skin"].AsText(),
                            ParseColor(taste["color"].AsText()));
    }
    return tastes;
}

}  // namespace nursery::kitchen
