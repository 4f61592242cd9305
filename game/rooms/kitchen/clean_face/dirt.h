#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/minigames/washable.h"

namespace nursery::kitchen {

/// What a drink leaves round the baby's mouth. It fades while it is wiped, and is gone when it has faded out, or is
/// left more than half faded. Its object also has a sprite and a collider. It can be cleaned once in a scene.
class Dirt final : public Component, public IWashable {
public:
    // Set by the scene.
    /// Half of what it fades in a second.
    float step = 0.34f;

    Event<> OnDirtCleaned;

    void Show();
    void Hide() { object().SetActive(false); }

    void StartWash() override;
    void Wash() override;
    void EndWash() override;

private:
    void EndCleanProcess();

    Ref<SpriteRenderer> _dirtSR;
    bool _isEndWash = false;
};

/// Puts the gauge of the wiping in the place of the satiety slider, or back.
void ShowWipingProgress(bool isShown);

}  // namespace nursery::kitchen
