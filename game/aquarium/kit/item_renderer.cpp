/*
 * Turns an item icon into a look: the icon's place in the target's list is the index into the
 * lists of sprites, positions or skin names set by the scene. Waking runs Init, which fetches the
 * components and leaves the target clear; after that SetSkin picks the picture and SetColor
 * decides how strongly it shows. An icon that is not in the list changes nothing.
 */
#include "game/aquarium/kit/item_renderer.h"

#include <algorithm>

namespace nursery::aquarium {

int IndexOf(const Icons& icons, const PurchasableItem& icon) {
    // Icons match by address, so two icons of the same type still count as different items.
    const auto found = std::find_if(icons.begin(), icons.end(),
                                    [&](const Ref<PurchasableItem>& listed) { return listed.get() == &icon; });
    return found == icons.end() ? -1 : static_cast<int>(found - icons.begin());
}

void ItemSpriteRenderer::Init() {
    _transform = transform();
    _startLocalScale = _transform->LocalScale();
    _spriteRenderer = Get<SpriteRenderer>();
    // The call is virtual and needs the sprite renderer fetched above; in the double renderer it
    // clears the second sprite too.
    SetColor(_clearColor);
}

void ItemSpriteRenderer::SetSkin(const Icons& icons, const PurchasableItem& icon) {
    const int index = IndexOf(icons, icon);
    if (index >= 0) SetSkin(index);
}

void ItemSpriteRenderer::SetSkin(int index) {
    if (index < 0 || index >= static_cast<int>(_sprites.size())) return;
    // The five items of a group stand at +0, +0.1, +0.1, +0.2 and +0.2.
    const int steps = index == 0 ? 0 : index <= 2 ? 1 : 2;
    _spriteRenderer->sprite = _sprites[index];
    // Grows from the scale stored at Init, not the present one, so repeated choices don't add up:
    // with an increase of 0.1 and a start of 1, index 3 gives 1.2 every time.
    _transform->SetLocalScale(_startLocalScale + Vec2(steps * _scaleIncrease));
    OnSkinChanged.Raise(index);
}

void ItemSpriteRenderer::SetColor(Color color) {
    _spriteRenderer->color = color;
}

void ItemDoubleSpriteRenderer::SetSkin(const Icons& icons, const PurchasableItem& icon) {
    // An unlisted icon's -1 wraps to the largest size_t, so the range checks below reject it as
    // well.
    const auto index = static_cast<std::size_t>(IndexOf(icons, icon));
    if (index >= _sprites.size() || index >= _secondSprites.size()) return;
    _spriteRenderer->sprite = _sprites[index];
    _secondSpriteRenderer->sprite = _secondSprites[index];
    // A shorter list of positions is allowed: the second sprite then stays where it was.
    if (index < _secondSpritePositions.size())
        _secondSpriteRenderer->transform().SetLocalPosition(Vec3(_secondSpritePositions[index], 0));
}

void ItemDoubleSpriteRenderer::SetColor(Color color) {
    ItemSpriteRenderer::SetColor(color);
    if (_secondSpriteRenderer) _secondSpriteRenderer->color = color;
}

void ItemSkeloRenderer::Init() {
    _skeletonRenderer = Get<Skeleton>();
    SetTransparentColor();
}

void ItemSkeloRenderer::SetSkin(const Icons& icons, const PurchasableItem& icon) {
    const auto index = static_cast<std::size_t>(IndexOf(icons, icon));
    if (index < _skinNames.size()) _skeletonRenderer->SetSkin(_skinNames[index]);
}

void ItemSkeloRenderer::SetColor(Color color) {
    _skeletonRenderer->color = color;
}

}  // namespace nursery::aquarium
