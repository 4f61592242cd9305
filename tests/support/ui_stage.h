#pragma once

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/fingers.h"

namespace nursery {

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.5f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

/// A scene with a camera and an overlay canvas. A canvas unit is one pixel and a world unit a hundred.
class UiStage : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{889, 500};

    static Scene& SceneOfSize(IVec2 size) {
        Screen::SetWindowSize(size);
        Screen::LayOutAnew();
        return NewScene();
    }

    /// The screen point that far from the middle.
    static Vec2 At(float x, float y) { return kMiddle + Vec2(x, y); }

    static SceneObject& Panel(SceneObject& parent, std::string name, Vec2 place, Vec2 size, Color color = kWhite) {
        RectTransform& rect = AddRect(parent, std::move(name), size);
        rect.SetAnchoredPosition(place);
        return rect.object().Add<Image>(color).object();
    }

    Scene& scene = SceneOfSize({1778, 1000});
    Camera& camera = scene.Create("Camera").Add<Camera>();
    SceneObject& hud = scene.Create("Hud").Add<Canvas>().object();
};

}  // namespace nursery
