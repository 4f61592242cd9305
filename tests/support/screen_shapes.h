#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"

namespace nursery {

/// The shapes of screen that a scene is tried on: 4:3, 16:9 and 21:9, each as small as a player's may be.
inline auto ScreenShapes() {
    return testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2520, 1080});
}

/// Names a test of a screen by its size, as "1280x720".
inline std::string ScreenName(const testing::TestParamInfo<IVec2>& size) {
    return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
}

}  // namespace nursery
