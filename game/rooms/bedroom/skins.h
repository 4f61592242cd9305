#pragma once

#include <vector>

#include "game/state/products/sprite_skin.h"

namespace nursery::bedroom {

using InstrumentSkins = std::vector<MinigameInstrumentSkin>;

/// Gives the renderer all of the skin, its scale too.
inline void Wear(SpriteRenderer& renderer, const SpriteSkin& skin) {
    skin.PutOn(renderer);
    renderer.transform().SetLocalScale(skin._localScale);
}

/// An index that names no skin does nothing.
inline void Wear(SpriteRenderer& renderer, const InstrumentSkins& skins, int index) {
    if (index >= 0 && index < std::ssize(skins)) Wear(renderer, skins[index].InstrumentSkin());
}

}  // namespace nursery::bedroom
