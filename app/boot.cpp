#include "app/boot.h"

#include "app/registry.h"
#include "engine/content/content_folder.h"
#include "engine/content/scene_art.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"

namespace nursery {

void Boot(const BootOptions& options) {
    ContentFolder::Get();
    InstallSceneArt();
    Storage::Open(options.dataFolder);
    RegisterScenes(options.isOlder);

    SceneManager::LoadNow("InitScene");
}

}  // namespace nursery
