#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

/// Destroys its object some time after `OnStart`, which a scene binds to an event.
class DestroyWithDelay final : public Component {
public:
    float seconds = 3;

    void OnStart() { object().Destroy(seconds); }
};

/// Marks an object that should no longer be used: it says so in the log and switches the object off.
class ObsoletedPrefabComponent final : public Component {
public:
    std::string comment;

private:
    void Start() override {
        Log::Error("Game object {} on scene {} are obsoleted: {}", object().name(), SceneManager::Active().name(),
                   comment);
        object().SetActive(false);
    }
};

}  // namespace nursery
