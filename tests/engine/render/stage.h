#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/frames.h"

namespace nursery {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kNothing{0, 0, 0, 255};

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

/// A sprite of one colour, `side` units square.
inline Sprite Square(Color32 color, float side = 2) {
    return Sprite::FromTexture(std::make_shared<Texture>(Pixels(4, 4, color)), 4 / side);
}

/// A scene with a camera on black, 18 pixels to the unit, whose frames can be looked at.
class Stage : public testing::Test {
protected:
    Stage() {
        Screen::SetWindowSize({320, 180});
        Screen::LayOutAnew();
        camera.backgroundColor = {0, 0, 0, 1};
    }

    static SpriteRenderer& Put(SceneObject& parent, Sprite sprite, int order = 0, Vec2 place = {0, 0}) {
        SceneObject& object = parent.AddChild("Sprite");
        object.transform().SetLocalPosition(place);
        return object.Add<SpriteRenderer>(std::move(sprite), order);
    }

    static Pixels Shoot() {
        UseOffscreenSurface();
        Frame::Draw();
        return Graphics::ReadFrame();
    }

    Color32 ColorAt(Vec2 world) const {
        const IVec2 pixel(Screen::ToWindow(camera.WorldToScreen(world)));
        return Shoot().At(pixel.x, pixel.y);
    }

    SceneObject& root = NewScene().root();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
};

/// Draws whatever a test tells it to, over the world.
class Sketch final : public Renderer {
public:
    explicit Sketch(std::function<void(Painter&)> draw) : _draw(std::move(draw)) {}

    Rect Bounds() const override { return {}; }
    void Draw(Painter& painter) override { _draw(painter); }
    bool IsOverlay() const override { return true; }

private:
    std::function<void(Painter&)> _draw;
};

}  // namespace nursery
