// Draws a backdrop and 150 moving sprites through the whole engine and through a bare GL loop, turn about, and
// compares them. It fails on too many draw calls, an allocation or a different picture. Times are only reported:
// they depend on what else the machine is doing. With --bare-loop it runs the bare loop alone, as the yardstick
// that tools/bench/measure sets the whole game beside.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/loop/frame.h"
#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "tools/bench/allocations.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/rigs.h"
#include "tools/bench/timing.h"
#include "tools/bench/workload.h"
#include "tools/bench/yardstick.h"

namespace nursery::bench {
namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 200;
constexpr int kMostDrawCalls = 3;
constexpr double kAimedRatio = 1.5;
constexpr int kChannelTolerance = 4;

// Counts its own frames from 0, which keeps it in step with the frame number that Run gives the
// bare loop, as long as each engine frame updates it once.
class Drifter final : public Component {
public:
    explicit Drifter(int ball) : _ball(ball) {}

private:
    void Update() override { transform().SetPosition(BallPosition(_ball, _frame++)); }

    int _ball;
    int _frame = 0;
};

void BuildScene(Scene& scene) {
    scene.Create("Camera").Add<Camera>();
    scene.Create("Backdrop").Add<SpriteRenderer>(Sprite::FromTexture(std::make_shared<Texture>(PaintBackdrop())), -1);
    const auto atlas = std::make_shared<Texture>(PaintBalls());
    for (int i = 0; i < kBallCount; ++i) {
        // Ball 11 takes the 128 pixels from x = 384 in the atlas, the same slice that the bare
        // loop gives it.
        const Vec2 corner(i % kBallKinds * kBallPixels, 0);
        SceneObject& ball = scene.Create("Ball");
        ball.Add<SpriteRenderer>(
            Sprite({"Ball", atlas, {corner, corner + float(kBallPixels)}, Rect::Around({0, 0}, kBallSize)}));
        ball.Add<Drifter>(i);
    }
}

void RunEngineFrame() {
    Frame::Update(1.0f / 60);
    Frame::Draw();
    // Waits for the drawing, as glFinish does in the bare loop, so that both times cover it.
    Graphics::WaitUntilDrawn();
    Frame::Finish();
}

bool LookAlike(const Pixels& a, const Pixels& b) {
    // Pictures with different numbers of pixels are unequal. A channel may differ by up to 4 of
    // 255, and alpha is not compared.
    return std::ranges::equal(a.data, b.data, [](Color32 p, Color32 q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= kChannelTolerance;
    });
}

bool Run() {
    UseOffscreenSurface();
    BuildScene(SceneManager::CreateEmpty("Bench"));
    // Comes after the scene, which holds the camera, and takes the engine's own view so that both
    // sides show the same part of the world.
    BareLoop bare(Camera::Main()->HalfSize());

    int frame = 0;
    bool isSamePicture = true;
    // Frames are read back and compared only in this loop, where nothing is timed or counted.
    for (; frame < kWarmUpFrames; ++frame) {
        RunEngineFrame();
        const Pixels enginePicture = Graphics::ReadFrame();
        bare.DrawFrame(frame);
        isSamePicture &= LookAlike(enginePicture, Graphics::ReadFrame());
    }

    // Sized before the count is taken, or these vectors would count as allocations themselves.
    std::vector<double> engineTimes(kFrames), bareTimes(kFrames);
    const long allocationsBefore = AllocationCount();
    // `frame` runs on from the warm-up, so both sides still draw the same positions. Taking turns
    // lets a slow spell of the machine fall on both.
    for (int i = 0; i < kFrames; ++i, ++frame) {
        engineTimes[i] = Milliseconds(RunEngineFrame);
        bareTimes[i] = Milliseconds([&] { bare.DrawFrame(frame); });
    }
    // Taken before the report, as Median copies its vector.
    const long allocations = AllocationCount() - allocationsBefore;

    const double engine = Median(engineTimes), yardstick = Median(bareTimes);
    fmt::print("engine       {:.2f} ms\nbare GL      {:.2f} ms\n", engine, yardstick);
    fmt::print("ratio        {:.2f} (aim: at most {})\n", engine / yardstick, kAimedRatio);
    fmt::print("draw calls   {} (at most {})\n", Graphics::DrawCalls(), kMostDrawCalls);
    fmt::print("allocations  {} in {} frames\nsame picture {}\n", allocations, kFrames, isSamePicture);
    return Graphics::DrawCalls() <= kMostDrawCalls && allocations == 0 && isSamePicture;
}

}  // namespace
}  // namespace nursery::bench

int main(int argc, char** argv) try {
    float yardstickSeconds = 0;
    CLI::App commandLine("Compares the engine with a bare GL loop; see docs/drawing.md.", "bench");
    commandLine.add_option("--bare-loop", yardstickSeconds, "Only time the bare loop, for that many seconds")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);
    // The option accepts only positive numbers, so 0 means that it was not given.
    if (yardstickSeconds > 0) {
        nursery::bench::RunYardstick(yardstickSeconds);
        return EXIT_SUCCESS;
    }
    const bool areRigsFine = nursery::bench::RunRigs();
    // Run() stands first in the condition so that it runs, and reports, even after the rigs have
    // failed.
    return nursery::bench::Run() && areRigsFine ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
