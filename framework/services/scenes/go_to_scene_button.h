#pragma once

#include <string>

#include "framework/core/buttons/pointer_click.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

/// A click on its object leads to its scene.
class GoToSceneButton final : public PointerClickBase {
public:
    // Set by the scene. A name, if given, wins.
    std::string safeTarget;
    Scenes target = Scenes::None;
    /// Reports the next screen without a game mode.
    bool resetGameMode = false;

    void Click(const PointerEvent& event = {}) override;
};

}  // namespace nursery
