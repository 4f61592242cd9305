/*
 * Runs the game frame by frame in place of a window's loop. The constructor sets up the device,
 * the services, the seed and the screen and boots the game; after that, callers post input and run
 * frames with Step or Wait. Posting alone moves nothing on, as game time passes only in frames.
 * Application, Input, Screen and Graphics are reached through static calls, so the object itself
 * keeps just the options, the temporary folder and the quit flag.
 */
#include "tools/drive/driver.h"

#include <thread>

#include "app/desktop_services.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_device.h"
#include "engine/render/graphics.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {
namespace {

using Clock = std::chrono::steady_clock;

bool CanRun() {
    return !Application::IsPaused() && !Application::IsQuitRequested();
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, since it sorts. Of 1000 samples it picks the indices 500 and 990; with 100 or
// fewer, the index for p99 is the last one, so p99 equals the maximum. No samples give zeros.
Timings Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
}

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    // The folder is kept in a member so that it lasts as long as the driver does.
    if (_options.boot.dataFolder.empty()) _options.boot.dataFolder = _temporaryFolder.emplace().Path();
    ScriptedDevice& device = ScriptedDevice::Current();
    device.kind = _options.isPhone ? PlatformKind::Phone : PlatformKind::Desktop;
    device.languageCode = _options.language == "Russian" ? "ru" : "en";
    device.mustReplay = !_options.isTimed;
    _options.isPhone ? ScriptedPhone::Current().Install() : InstallDesktopServices();
    Random::Seed(_options.seed);
    Screen::SetWindowSize(_options.size);
    Screen::LayOutAnew();
    // Comes last, so that the game starts with the device, the seed and the window size already in
    // place.
    Boot(_options.boot);
}

// At 60 frames a second, 0.5 seconds are 30 frames; 0.001 seconds would round to 0 and are raised
// to 1.
int Driver::FramesIn(float seconds) const {
    return seconds <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(seconds / FrameSeconds())));
}

void Driver::Step() {
    if (!CanRun()) return;
    _options.isTimed ? StepAsTheWindowDoes() : Frame::Step(FrameSeconds());
}

void Driver::StepAsTheWindowDoes() {
    const auto start = Clock::now();
    // As the window's, in every frame: what is decoded ahead is sent to the GPU in the updates, by the loads and the
    // keepers of textures, and without a context nothing would ever be there.
    UseOffscreenSurface();
    Frame::Update(FrameSeconds());
    Frame::Draw();
    Frame::Finish();
    // The work of other threads takes real time, so a frame may not take less than the step that it shows.
    std::this_thread::sleep_until(start +
                                  std::chrono::ceil<Clock::duration>(std::chrono::duration<float>(FrameSeconds())));
}

void Driver::Wait(float seconds) {
    // While the game is paused each Step returns at once, so the wait ends without any game time
    // having passed.
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

void Driver::Down(Vec2 place, int finger) {
    Input::PostTouchDown(finger, Screen::FromWindow(place));
}

void Driver::Move(Vec2 place, int finger) {
    Input::PostTouchMove(finger, Screen::FromWindow(place));
}

void Driver::Up(int finger) {
    Input::PostTouchUp(finger);
}

void Driver::Back() {
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::Escape, false);
}

void Driver::Pause() {
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void Driver::Resume() {
    Application::SetPaused(false);
    Application::SetFocused(true);
}

void Driver::Resize(IVec2 size) {
    Screen::SetWindowSize(size);
}

Pixels Driver::Picture() {
    UseOffscreenSurface();
    Frame::Draw();
    return Graphics::ReadFrame();
}

BenchResult Driver::Bench(float seconds) {
    UseOffscreenSurface();
    // Switched off for the measurement and set back to what the options ask for once the loop is
    // over.
    ScriptedDevice::Current().mustReplay = false;
    std::vector<double> updates;
    std::vector<double> frames;
    int drawCalls = 0;
    double mostPixels = 0;
    for (int left = FramesIn(seconds); left > 0 && CanRun(); --left) {
        const auto start = Clock::now();
        Frame::Update(FrameSeconds());
        const double beforePicture = MillisecondsSince(start);
        Frame::Draw();
        // Without this wait the frame's time could leave out work that the GPU has yet to do.
        Graphics::WaitUntilDrawn();
        const auto drawn = Clock::now();
        Frame::Finish();
        // Update and Finish without the drawing between them. With 4 ms of update, 8 ms of drawing
        // and 1 ms of finishing, this sample is 5 and the frame's is 13.
        updates.push_back(beforePicture + MillisecondsSince(drawn));
        frames.push_back(MillisecondsSince(start));
        drawCalls = std::max(drawCalls, Graphics::DrawCalls());
        mostPixels = std::max(mostPixels, Graphics::PixelsDrawn());
    }
    ScriptedDevice::Current().mustReplay = !_options.isTimed;
    constexpr double kMib = 1 << 20;
    const IVec2 window = Screen::WindowSize();
    // In a window of 1280 by 720, or 921600 pixels, a frame that drew 1843200 gives 2. The cast
    // comes before the product, so that it is worked out in double.
    return {Summarise(updates), Summarise(frames), drawCalls, mostPixels / (double(window.x) * window.y),
            static_cast<double>(Graphics::TextureBytes()) / kMib};
}

void Driver::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    Application::RequestQuit();
    Application::Quit();
}

}  // namespace nursery
