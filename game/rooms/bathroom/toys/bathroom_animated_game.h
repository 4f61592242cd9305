#pragma once

#include <string>
#include <vector>

#include "game/state/products/product.h"

namespace nursery::bathroom {

/// The play with one toy.
struct GameAnimation {
    std::vector<std::string> _gameSoundsNames;
    /// The pause before each sound, in seconds.
    std::vector<float> _gameSoundDelays;
    std::vector<std::string> _gameAnimationNames;
};

/// One bath toy. The baby's clips draw it.
class BathroomAnimatedGame final : public IProduct {
public:
    Sprite _animatedGameIcon;
    std::vector<std::string> _thorowToyAnimationsNames;
    GameAnimation _gameAnimation;

    /// The toys of "data/bath_toys".
    static std::vector<BathroomAnimatedGame> LoadAll();

    GameProductType GetProductType() const override { return GameProductType::None; }
    Sprite GetProductIcon() const override { return _animatedGameIcon; }
};

}  // namespace nursery::bathroom
