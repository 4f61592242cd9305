#pragma once

#include "game/rooms/bathroom/older/bath_view.h"
#include "game/rooms/bathroom/shampoo/head_washing_minigame.h"

namespace nursery::bathroom {

/// Plays the washing of the older bathroom with the newer bathroom's minigames: the view's sponge, shower and pistol,
/// and the shampoo. Each begins when the view asks for it, without its own prompt, since the view has given one. The
/// sponge and the shampoo end once the foam is on, the shower once it is off, and the pistol when its bubbles burst;
/// the view hears of each.
class BathActivities final : public Component {
public:
    // Set by the scene.
    Ref<BathView> view;
    Ref<HeadWashingMinigame> shampoo;

private:
    void Start() override;
    void Begin(const std::string& activity);
};

}  // namespace nursery::bathroom
