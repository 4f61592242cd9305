#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/minigames/washable.h"

namespace nursery::bathroom {

/// One patch of foam on the baby. It waits unseen for the sponge, shows until water has run over it for a second, and
/// then goes.
class foam final : public Component, public IWashable {
public:
    /// How many a baby has. Each fills that part of the gauge as it is rinsed.
    static constexpr int kPatches = 36;

    // Set by the scene.
    Ref<SpriteRenderer> sprite;
    Color _fadedColor{1, 1, 1, 0};
    /// The seconds of rinsing that are left, and that it takes in all.
    float timeHide = 1;
    float _timeHide = 1;

    Event<foam&> OnFoamSpreaded;
    Event<> OnFoamWashed;

    /// Spread, and not yet rinsed.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    void SpreadFoam();
    void Show() { object().SetActive(true); }
    /// Takes the gauge with it.
    void Hide();

    void Wash() override;

private:
    bool _isVisible = false;
};

/// The patches of one baby.
class BodyWashingMinigamePerson final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<foam>> _foamOnBody;

    void HideFoam();
};

}  // namespace nursery::bathroom
