#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/state/products/product.h"

namespace nursery::kitchen {

/// One taste of milk, juice or porridge: its icon in the panel, and the skin that it puts on the bottle, the blender or
/// the bowl.
class FoodConstructorSkin : public IProduct {
public:
    FoodConstructorSkin(GameProductType type, Sprite shakeIcon, std::string bottleSkinName)
        : _productTypeOfSkin(type), _shakeIcon(std::move(shakeIcon)), _bottleSkinName(std::move(bottleSkinName)) {}

    /// One of the lists in "data/kitchen_tastes", without the colours.
    static std::vector<FoodConstructorSkin> Load(GameProductType type, std::string_view list);

    GameProductType GetProductType() const override { return _productTypeOfSkin; }
    Sprite GetProductIcon() const override { return _shakeIcon; }
    const std::string& BottleSkinName() const { return _bottleSkinName; }

private:
    GameProductType _productTypeOfSkin;
    Sprite _shakeIcon;
    std::string _bottleSkinName;
};

/// Milk or juice, and the colour that the baby is drawn drinking.
class DrinkSkin final : public FoodConstructorSkin {
public:
    DrinkSkin(FoodConstructorSkin taste, Color drinkColor)
        : FoodConstructorSkin(std::move(taste)), _drinkColor(drinkColor) {}

    static std::vector<DrinkSkin> Load(GameProductType type, std::string_view list);

    Color DrinkColor() const { return _drinkColor; }

private:
    Color _drinkColor;
};

/// A porridge, and its colour on the plate and in the spoon.
class PorrigeSkin final : public FoodConstructorSkin {
public:
    PorrigeSkin(FoodConstructorSkin taste, Color porrigeColor)
        : FoodConstructorSkin(std::move(taste)), _porrigeColor(porrigeColor) {}

    static std::vector<PorrigeSkin> Load(std::string_view list);

    Color PorrigeColor() const { return _porrigeColor; }

private:
    Color _porrigeColor;
};

}  // namespace nursery::kitchen
