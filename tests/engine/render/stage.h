#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_device.h"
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

/// Frames enough for a thread to decode a small picture, even on a busy machine.
inline constexpr int kMostFrames = 2000;

/// A deadline for an upload that has passed already: it sends one band.
inline constexpr auto kAlreadyLate = std::chrono::steady_clock::time_point::min();

/// Red above, blue below.
inline Pixels Halves(int width, int height) {
    Pixels halves(width, height, kRed);
    std::fill(halves.data.begin() + static_cast<std::ptrdiff_t>(halves.data.size() / 2), halves.data.end(), kBlue);
    return halves;
}

/// The threads on which a texture's pixels were decoded, in order, for a test that must see them decoded off the
/// frame.
class DecodingThreads {
public:
    /// A source that notes each decoding here and gives the pixels that `make` gives.
    Texture::Source Noting(std::function<Pixels()> make) {
        return [this, make = std::move(make)] {
            const std::lock_guard lock(_mutex);
            _threads.push_back(std::this_thread::get_id());
            return make();
        };
    }

    std::size_t size() const {
        const std::lock_guard lock(_mutex);
        return _threads.size();
    }

    std::thread::id operator[](std::size_t decoding) const {
        const std::lock_guard lock(_mutex);
        return _threads.at(decoding);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::thread::id> _threads;
};

/// A sprite of one colour, `side` units square.
inline Sprite Square(Color32 color, float side = 2) {
    return Sprite::FromTexture(std::make_shared<Texture>(Pixels(4, 4, color)), 4 / side);
}

/// A device that is not under script: work handed to a thread takes as long as it does, as in the window.
class UnscriptedDevice final : public ScriptedDevice {
    bool IsScripted() const override { return false; }
};

/// A scene with a camera on black, 18 pixels to the unit, whose frames can be looked at.
class Stage : public testing::Test {
protected:
    Stage() {
        Screen::SetWindowSize({320, 180});
        Screen::LayOutAnew();
        camera.backgroundColor = {0, 0, 0, 1};
    }

    /// For a test of what the window does off the frame; under script, as a test runs unless told, that is made in
    /// the frame.
    static void DrawAsTheWindowDoes() { Device::Install(std::make_unique<UnscriptedDevice>()); }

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
