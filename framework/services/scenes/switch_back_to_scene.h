#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

/// While it is enabled, the back key leads to its scene.
class SwitchBackToScene final : public Component {
public:
    // Set by the scene. A name, if given, wins.
    std::string sceneName;
    Scenes target_scene = Scenes::None;

    void Action();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ProcessKey(Key key);
};

}  // namespace nursery
