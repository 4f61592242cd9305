/*
 * Draws the overlay in `Update` and gathers what it shows elsewhere: error messages, ads and scene
 * loads arrive through events held from enabling to disabling, and `LateUpdate` follows the drag
 * and takes a new reading about once a second. The drawing steps place themselves around the
 * button's rectangle, so dragging it moves the slider and the error buttons too. While the error
 * log is open it replaces everything else and the event system is off.
 */
#include "framework/core/developer/test_helper.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/developer/audio_core_bridge.h"

namespace nursery {

namespace {

constexpr float kMargin = 5;
constexpr float kButtonGap = 3;
constexpr int kPoorFrameRate = 15;
constexpr int kGoodFrameRate = 50;
constexpr float kTimeScaleStep = 0.5f;
constexpr float kTimeScaleSteps = 6;

// Below 15 is red, 15 to 49 is orange, and from 50 on the text carries no colour tag.
std::string FrameRateText(int rate) {
    if (rate >= kGoodFrameRate) return fmt::format(" FPS: {}", rate);
    return fmt::format("<color={}> FPS: {}</color>", rate < kPoorFrameRate ? "red" : "orange", rate);
}

}  // namespace

void TestHelper::SetShown(bool isShown) {
    if (isShown) {
        CheckAgent();
    } else if (agent) {
        // The pointer is cleared before the component goes, so hiding twice does nothing the
        // second time.
        std::exchange(agent, nullptr)->DestroyComponent();
    }
}

void TestHelper::OnEnable() {
    // On a screen of 1000 by 2000 the button starts at (10, 1000), is 130 wide and 60 high, and
    // its letters are 30.
    const Vec2 screen = Screen::Size();
    mainBtnRect = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                   0.06f * std::min(screen.x, screen.y)};
    systemInfoRect = {kMargin, 0, screen.x / 2, screen.y / 2};
    btnStyle.fontSize = labelStyle.fontSize = mainBtnRect.height / 2;
    // The current scene was loaded before the subscription below, so its seconds count from here.
    SceneLoaded();

    Log::OnMessage() += Bind(this, &TestHelper::MessageLogged);
    AdsInterop::OnFullscreenAdVisibilityChanged() += Bind(this, &TestHelper::AdVisibilityChanged);
    SceneManager::OnLoaded() += Bind(this, &TestHelper::SceneLoaded);
}

void TestHelper::OnDisable() {
    Log::OnMessage() -= Bind(this, &TestHelper::MessageLogged);
    AdsInterop::OnFullscreenAdVisibilityChanged() -= Bind(this, &TestHelper::AdVisibilityChanged);
    SceneManager::OnLoaded() -= Bind(this, &TestHelper::SceneLoaded);
    // Closing the log turns the event system back on. Without this, the game's interface would
    // stay dead after the overlay was removed with its log open.
    if (openErrorsLog) SetLogOpen(false);
}

void TestHelper::SceneLoaded() {
    _sceneLoadTime = Time::Now();
}

void TestHelper::MessageLogged(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error) return;
    ++_errorsCount;
    errorsList += fmt::format("-- {}\n\n", message);
}

void TestHelper::LateUpdate() {
    FollowDrag();
    // Unscaled time keeps the readings coming while the time scale is 0. A frame without duration
    // is passed over, as the rate divides by it.
    if (Time::UnscaledNow() < nextUpdateTime || Time::UnscaledDelta() <= 0) return;
    nextUpdateTime = Time::UnscaledNow() + 1;
    // The rate of this one frame, not an average: 0.03 seconds give 33.
    lastFPS = static_cast<int>(1 / Time::UnscaledDelta());
    if (open) RefreshSummary();
}

void TestHelper::FollowDrag() {
    // The mouse is measured from the bottom and the overlay from the top: on a screen 2000 high,
    // 1500 becomes 500.
    const Vec2 finger(Input::MousePosition().x, Screen::Height() - Input::MousePosition().y);
    if (Input::WasMousePressed() && mainBtnRect.OnScreen().Contains(Input::MousePosition())) {
        drag = true;
        // Keeps the grabbed spot under the finger. With the corner at (10, 1000) and the finger at
        // (30, 1020) this is (-20, -20), and adding it to each later finger position gives the
        // corner.
        startTouch = Vec2(mainBtnRect.x, mainBtnRect.y) - finger;
    }
    if (!Input::IsMouseHeld()) drag = false;
    if (!drag) return;
    mainBtnRect.x = finger.x + startTouch.x;
    mainBtnRect.y = finger.y + startTouch.y;
}

void TestHelper::RefreshSummary() {
    const std::chrono::hh_mm_ss running(std::chrono::seconds(static_cast<int>(Time::UnscaledNow())));
    totalSystemInfo =
        fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}", SceneManager::Active().name(),
                    static_cast<int>(Time::Now() - _sceneLoadTime), interShownCount, running.minutes().count(),
                    running.seconds().count(), FrameRateText(lastFPS));
}

void TestHelper::Update() {
    if (openErrorsLog) {
        const GuiRect page{kMargin, 0, Screen::Width() - 3 * kMargin, Screen::Height()};
        if (DebugGui::ScrollText(page, errorContent, scrollPosition, labelStyle)) SetLogOpen(false);
        return;
    }
    if (DebugGui::Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS), btnStyle)) open = !open;
    if (open) {
        DebugGui::Label(systemInfoRect, totalSystemInfo, labelStyle);
        DrawTimeScale();
    }
    if (_errorsCount > 0) DrawErrorButtons();
}

void TestHelper::DrawTimeScale() {
    const auto [x, y, width, height] = mainBtnRect;
    const GuiRect slider{x + 1.1f * width, y, 3 * width, height};
    DebugGui::Label({slider.x, y - height, slider.width, height}, fmt::format("<b>Scale x{}</b>", Time::Scale()),
                    labelStyle);

    const float shown = Time::Scale() / kTimeScaleStep;
    const float chosen = DebugGui::Slider(slider, shown, 0, kTimeScaleSteps);
    // An untouched slider must not write back: a scale of 0.75 set elsewhere shows as 1.5 steps
    // and would be rounded down to 0.5.
    if (chosen == shown) return;
    // Whole steps only: 3.7 becomes 3, a scale of 1.5. The largest is 3.
    Time::SetScale(std::floor(chosen) * kTimeScaleStep);
    if (std::exchange(firstChange, false)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void TestHelper::DrawErrorButtons() {
    const auto [x, y, width, height] = mainBtnRect;
    const float step = height + kButtonGap;
    if (DebugGui::Button({x, y + step, 2 * width, height}, fmt::format("ERRORS: {}", _errorsCount), btnStyle))
        SetLogOpen(true);
    if (DebugGui::Button({x, y + 2 * step, 2 * width, height}, "Click to copy", btnStyle)) {
        Device::Current().CopyToClipboard(errorsList);
    }
}

void TestHelper::SetLogOpen(bool isOpen) {
    openErrorsLog = isOpen;
    // A copy, so errors logged while the page is open do not change the text being read. They
    // still reach the counter and the list.
    if (isOpen) errorContent = errorsList;
    scrollPosition = std::numeric_limits<float>::max();
    EventSystem::SetEnabled(!isOpen);
}

}  // namespace nursery
