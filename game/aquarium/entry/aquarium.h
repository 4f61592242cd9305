#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "framework/services/scenes/scenes.h"

namespace nursery::aquarium {

/// The house's tank. A tap pops its scene buttons up one after the other; another tap puts them away the same way.
class Aquarium final : public Component, public IPointerClickHandler {
public:
    static constexpr float kButtonSeconds = 0.1f;

    // Set by the scene, in the order in which they appear.
    std::vector<Ref<SceneObject>> _buttons;

    bool IsShowingButtons() const { return _isShowButtons; }

    bool IsTakingTouches() const override { return _isInteractive; }
    void OnPointerClick(const PointerEvent& event) override;

    Routine ShowButtons(bool isShown);

private:
    void Wake() override;
    void Pop(std::size_t index) const;

    std::vector<Vec2> _restScales;

    bool _isShowButtons = false;
    bool _isInteractive = true;
};

/// One of the tank's buttons: it leads to its aquarium scene.
class AquariumButton final : public Component, public IPointerClickHandler {
public:
    // Set by the scene.
    Scenes _targetScene = Scenes::AquariumDecor;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace nursery::aquarium
