/*
 * Pairs the pictures of two sheets into blankets and finds the spread picture for a saved number.
 */
#include "game/rooms/bedroom/blankets/blanket_skin.h"

#include "engine/content/content.h"
#include "game/state/record/game_record.h"

namespace nursery::bedroom {

BlanketSkins LoadBlanketSkins() {
    const std::vector<Sprite> icons = Content::GetSprites("sheets/blanket_icons");
    BlanketSkins skins;
    // The number of skins so far picks the icon, so a blanket without an icon at its place makes
    // `at` throw.
    for (const Sprite& spread : Content::GetSprites("sheets/blankets"))
        skins.emplace_back(icons.at(skins.size()), spread);
    return skins;
}

const Sprite& SpreadBlanket(const BlanketSkins& skins, int stored) {
    return skins.at(IndexOrDefault(stored, skins.size())).SkinSprite();
}

}  // namespace nursery::bedroom
