#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/state/products/product.h"

namespace nursery::kitchen {

/// One taste of milk, juice or porridge.
class FoodConstructorSkin final : public PlainProduct {
public:
    FoodConstructorSkin(GameProductType type, Sprite shakeIcon, std::string bottleSkinName, Color color)
        : PlainProduct(type, std::move(shakeIcon)), _bottleSkinName(std::move(bottleSkinName)), _color(color) {}

    /// One of the lists in "data/kitchen_tastes".
    static std::vector<FoodConstructorSkin> Load(GameProductType type, std::string_view list);

    /// The skin that it puts on the bottle, the blender or the bowl.
    const std::string& BottleSkinName() const { return _bottleSkinName; }
    /// What the finished drink or porridge looks like.
    Color FoodColor() const { return _color; }

private:
    std::string _bottleSkinName;
    Color _color;
};

/// Drinks have a colour too, so porridge needs nothing of its own.
using PorrigeSkin = FoodConstructorSkin;

}  // namespace nursery::kitchen
