/*
 * Applies a skin to a renderer, and turns a sheet of sprites into a list of tool looks.
 */
#include "game/state/products/sprite_skin.h"

#include "engine/content/content.h"

namespace nursery {

void SpriteSkin::PutOn(SpriteRenderer& renderer) const {
    renderer.transform().SetLocalPosition(_localPosition);
    renderer.transform().SetLocalRotation(_localRotation);
    renderer.sprite = _sprite;
}

std::vector<MinigameInstrumentSkin> MinigameInstrumentSkin::FromSheet(GameProductType type, std::string_view sheet) {
    std::vector<MinigameInstrumentSkin> skins;
    // Position, rotation and scale keep their defaults; sheet order becomes the index order.
    for (const Sprite& sprite : Content::GetSprites(sheet)) skins.emplace_back(type, sprite, SpriteSkin{sprite});
    return skins;
}

}  // namespace nursery
