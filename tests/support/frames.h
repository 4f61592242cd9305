#pragma once

#include <cmath>

#include "engine/loop/frame.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

inline constexpr float kTestFrame = 1.0f / 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Frame::Step(kTestFrame);
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kTestFrame)));
}

/// An empty, active scene to build a test's objects in.
inline Scene& NewScene(std::string name = "Test") {
    Scene& scene = SceneManager::CreateEmpty(std::move(name));
    SceneManager::SetActive(scene);
    return scene;
}

}  // namespace nursery
