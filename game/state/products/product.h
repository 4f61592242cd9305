#pragma once

#include <utility>

#include "engine/render/sprite.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// Anything that an item panel can offer: a bib, a taste, a whole minigame.
class IProduct {
public:
    virtual ~IProduct() = default;
    virtual GameProductType GetProductType() const = 0;
    virtual Sprite GetProductIcon() const = 0;
};

/// A product that is no more than its group and its icon.
class PlainProduct : public IProduct {
public:
    PlainProduct(GameProductType type, Sprite icon) : _type(type), _icon(std::move(icon)) {}

    GameProductType GetProductType() const override { return _type; }
    Sprite GetProductIcon() const override { return _icon; }

private:
    GameProductType _type;
    Sprite _icon;
};

}  // namespace nursery
