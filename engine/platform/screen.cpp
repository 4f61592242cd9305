/*
 * Keeps the window's size and the laid-out screen's size apart, and maps points between the two.
 * SetWindowSize changes only the first; until LayOutAnew is called, Viewport scales the old layout
 * to fit. Neither size falls below 1, so the divisions hold.
 */
#include "engine/platform/screen.h"

#include "engine/platform/device.h"

namespace nursery {
namespace {

// Backdrops bleed far enough for these shapes.
constexpr float kNarrowestAspect = 4.0f / 3.0f;
constexpr float kWidestAspect = 2.4f;

IVec2 windowSize{1280, 720};
Vec2 screenSize{1280, 720};

}  // namespace

Vec2 Screen::Size() {
    return screenSize;
}

Rect Screen::SafeArea() {
    const Rect share = Device::Current().SafeAreaShare();
    return {share.min * screenSize, share.max * screenSize};
}

IVec2 Screen::WindowSize() {
    return windowSize;
}

Rect Screen::Viewport() {
    const Vec2 window(windowSize);
    // The tighter side decides: a 1280 by 720 screen in a 1920 by 1200 window is scaled by 1.5 to
    // 1920 by 1080, with bars of 60 below and above.
    const float scale = std::min(window.x / screenSize.x, window.y / screenSize.y);
    const Vec2 size = glm::max(glm::round(screenSize * scale), Vec2(1));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    const Rect viewport = Viewport();
    const Vec2 upright(windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y);
    return (upright - viewport.min) / viewport.Size() * screenSize;
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    const Rect viewport = Viewport();
    const Vec2 upright = viewport.min + screenPoint / screenSize * viewport.Size();
    return {upright.x, static_cast<float>(windowSize.y) - upright.y};
}

void Screen::SetWindowSize(IVec2 size) {
    windowSize = glm::max(size, IVec2(1));
}

void Screen::LayOutAnew() {
    const Vec2 window(windowSize);
    // A 3000 by 1000 window gives 2400 by 1000, and a 1000 by 1000 one gives 1000 by 750. Taking
    // off 0.01 keeps a tiny rounding error from adding a whole pixel.
    screenSize = glm::ceil(glm::min(window, Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)) - 0.01f);
}

}  // namespace nursery
