#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/state/products/product.h"

namespace nursery {

/// A picture and how it sits on whatever wears it.
struct SpriteSkin {
    Sprite _sprite;
    Vec3 _localPosition{0};
    /// Degrees, counter-clockwise.
    float _localRotation = 0;
    Vec2 _localScale{1};

    /// Gives the renderer the sprite, the position and the rotation. The scale is left to those who want it.
    void PutOn(SpriteRenderer& renderer) const;
};

/// One look of a minigame's tool, such as a bib.
class MinigameInstrumentSkin final : public IProduct {
public:
    MinigameInstrumentSkin(GameProductType type, Sprite icon, SpriteSkin skin)
        : _intrumentType(type), _instrumentIcon(std::move(icon)), _instrumentSkin(std::move(skin)) {}

    /// One for each item of a sheet, which is both the icon and what is worn.
    static std::vector<MinigameInstrumentSkin> FromSheet(GameProductType type, std::string_view sheet);

    GameProductType GetProductType() const override { return _intrumentType; }
    Sprite GetProductIcon() const override { return _instrumentIcon; }
    const SpriteSkin& InstrumentSkin() const { return _instrumentSkin; }

private:
    GameProductType _intrumentType;
    Sprite _instrumentIcon;
    SpriteSkin _instrumentSkin;
};

}  // namespace nursery
