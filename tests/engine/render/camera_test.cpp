/*
 * Tests what a camera shows: how its view fits windows of other proportions, how screen and world
 * points convert, which camera is the main one, and when an object counts as having left the view.
 * The expected pixels follow from a view 10 units high in a 16:9 picture.
 */
#include "engine/render/view_watcher.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

using Cameras = Stage;

TEST_F(Cameras, KeepTheWholeFrameInViewOnEveryScreen) {
    // The wide window keeps the half height of 5. The 4:3 one must still show 160/9 units across,
    // so its half height grows to 160/9 / (4/3) / 2 = 20/3.
    const std::pair<IVec2, float> cases[]{{{1280, 720}, 5}, {{2100, 900}, 5}, {{1024, 768}, 20.0f / 3}};
    for (const auto& [size, halfHeight] : cases) {
        Screen::SetWindowSize(size);
        Screen::LayOutAnew();
        EXPECT_NEAR(camera.OrthographicSize(), halfHeight, 1e-4);
    }
}

TEST_F(Cameras, ConvertBetweenScreenAndWorld) {
    camera.transform().SetPosition(Vec3(10, 1, -10));
    camera.SetOrthographicSize(9);
    // 180 pixels for 18 units make 10 pixels a unit, so the bottom left corner lies 16 left of and
    // 9 below the camera at (10, 1).
    EXPECT_LT(glm::distance(camera.ScreenToWorld({0, 0}), Vec2(-6, -8)), 1e-4);
    EXPECT_LT(glm::distance(camera.WorldToScreen({11, 3}), Vec2(170, 110)), 1e-3);
}

TEST_F(Cameras, TheMainOneIsKnownBeforeAnythingWakes) {
    Wire([&] {
        auto& newer = root.AddChild("Newer").Add<Camera>();
        EXPECT_EQ(Camera::Main().get(), &newer);
    });
    root["Newer"].SetActive(false);
    EXPECT_EQ(Camera::Main().get(), &camera);
    camera.object().Destroy();
    RunFrames();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, AResizedWindowShowsTheSameViewBetweenBars) {
    Put(root, Square(kRed, 40));
    Put(root, Square(kGreen, 1), 1, {8, 4});
    Shoot();
    Screen::SetWindowSize({400, 400});
    const Pixels frame = Shoot();
    // 400 pixels across make 22.5 a unit, so (8, 4) falls at 200 + 180 and 200 - 90. The picture
    // is 225 high, which leaves bars of 87.5 above and below.
    EXPECT_EQ(frame.At(380, 110), kGreen);
    EXPECT_EQ(frame.At(200, 95), kRed);
    EXPECT_EQ(frame.At(200, 80), (Color32{0x4a, 0x33, 0x40, 255}));
}

TEST_F(Cameras, LeavingTheViewIsToldOnceWithoutDrawing) {
    SceneObject& bubble = Put(root, Square(kRed), 0, {0, -9}).object();
    int left = 0;
    bubble.Add<ViewWatcher>().OnLeftView += Bind(camera, [&] { ++left; });
    // Starting outside at -9 is no leaving. At 5.9 the square's lower edge is at 4.9, still in
    // view; at 6.1 it is past the top at 5.
    for (const auto& [y, expected] : {std::pair(-9.0f, 0), {0.0f, 0}, {5.9f, 0}, {6.1f, 1}, {8.0f, 1}, {0.0f, 1}}) {
        bubble.transform().SetPosition(Vec2(0, y));
        RunFrames();
        EXPECT_EQ(left, expected) << y;
    }
    // Switched off while in view and back on outside it: the watcher must not take that for
    // leaving.
    bubble.SetActive(false);
    bubble.transform().SetPosition(Vec2(0, -9));
    bubble.SetActive(true);
    RunFrames();
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace nursery
