#pragma once

#include "engine/scene/scene_definition.h"
#include "framework/services/scenes/scenes.h"

namespace nursery::hub {

/// The older hub, under the name of `id`: "SelectionMenu" always holds it, and with --older "NewSelectionMenu" too.
SceneDefinition OlderHubScene(Scenes id);

}  // namespace nursery::hub
