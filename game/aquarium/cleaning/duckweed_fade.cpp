/*
 * The snail's arrival doesn't say which duckweed was reached, so each fade subscribed to it
 * compares the tank's current target with its own and starts just on a match. A category change
 * stops the fade through the base class.
 */
#include "game/aquarium/cleaning/duckweed_fade.h"

#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/cleaning/snail.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void DuckweedSpriteRendererFadeAnimation::Init() {
    _clickableDuckweed = Find<ClickableDuckweed>();
    _scaleAnimation = Find<ScaleAnimation>();
    SpriteRendererFadeAnimation::Init();
}

void DuckweedSpriteRendererFadeAnimation::OnEnable() {
    if (_snailMovement) _snailMovement->Finished += Bind(this, &DuckweedSpriteRendererFadeAnimation::Play);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing += Bind(this, &SpriteRendererFadeAnimation::Stop);
}

void DuckweedSpriteRendererFadeAnimation::OnDisable() {
    if (_snailMovement) _snailMovement->Finished -= Bind(this, &DuckweedSpriteRendererFadeAnimation::Play);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &SpriteRendererFadeAnimation::Stop);
}

void DuckweedSpriteRendererFadeAnimation::Play() {
    // Without the first test, a missing target would equal a missing current one, and the fade
    // would run.
    if (_clickableDuckweed && ClickableItem::CurrentClickableItem() == _clickableDuckweed.get()) {
        SpriteRendererFadeAnimation::Play();
    }
}

}  // namespace nursery::aquarium
