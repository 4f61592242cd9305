#pragma once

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

}  // namespace nursery
