#pragma once

#include "engine/ui/controls/button.h"
#include "game/rooms/bedroom/skins.h"

namespace nursery::bedroom {

/// A toy that hangs from the older mobile, dressed in one of the hanging toys.
class MobilHangingToy final : public Component {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _toyRenderer;

    void SetSkin(const SpriteSkin& skin) const { Wear(*_toyRenderer, skin); }
};

/// The tick beside a place of the older constructor, which stands for the place's button.
class MobilToyConfirmButton final : public Component {
public:
    // Set by the scene.
    Ref<Button> _confirmButton;
};

}  // namespace nursery::bedroom
