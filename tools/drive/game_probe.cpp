#include "tools/drive/game_probe.h"

#include "engine/scene/scene_manager.h"

namespace nursery::probe {

bool IsLoading() {
    return false;
}

int Coins() {
    return 0;
}

void Enter(const std::string& /*baby*/, int /*step*/) {
    throw std::runtime_error("there are no rooms yet");
}

void Open(const std::string& scene) {
    if (!SceneManager::LoadAsync(scene)) throw std::invalid_argument("there is no scene named " + scene);
}

}  // namespace nursery::probe
