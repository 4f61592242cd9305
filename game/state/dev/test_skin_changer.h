#pragma once

#include <vector>

#include "engine/input/input.h"
#include "game/state/products/sprite_skin.h"

namespace nursery {

/// Lets an artist step through a sprite's skins with the keyboard. Stepping left never lands on the first.
class TestSkinChanger final : public Component {
public:
    // Set by the scene.
    std::vector<SpriteSkin> _skins;
    Ref<SpriteRenderer> _skinnedSprite;
    Key _resetKey = Key::Backspace;
    Key _leftSwitchKey = Key::LeftArrow;
    Key _rightSwitchKey = Key::RightArrow;

private:
    void Update() override;

    void Apply(int index);

    int _skinIndex = 0;
};

/// The blank from which a new component starts.
class NewBehaviourScript final : public Component {};

}  // namespace nursery
