#pragma once

#include "game/hub/babies/character.h"

namespace nursery::hub {

/// Offers a dropped baby to the place under it, and sets it down on the floor otherwise. It also turns multi-touch
/// off, for good.
class CharactersDragController final : public Component {
public:
    // Set by the scene.
    Characters _characters;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Dropped(Drag& drag);
};

}  // namespace nursery::hub
