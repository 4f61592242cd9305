#include "framework/core/layout/safe_area_container.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/core/screen/get_screen.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

Rect SafeAreaContainer::SafeArea() {
    return Screen::SafeArea();
}

Vec2 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::FindCamera()->ScreenToWorld(SafeArea().min);
}

Vec2 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::FindCamera()->ScreenToWorld(SafeArea().max);
}

Vec2 SafeAreaContainer::CenterSafeAreaWorld() {
    return GetScreen::FindCamera()->ScreenToWorld(SafeArea().Center());
}

void SafeAreaContainer::Wake() {
    _container = Find<RectTransform>();
    if (!_container) Log::Error("Cannot apply safe area - no RectTransform found on {}", object().name());
    Refresh();
}

void SafeAreaContainer::Refresh() {
    if (!_container || SafeArea() == lastSafeArea) return;
    lastSafeArea = SafeArea();
    Refresh(lastSafeArea, *_container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(RectTransform& rect, bool IgnoreX, bool IgnoreY) {
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(Rect safeArea, RectTransform& rect, bool IgnoreX, bool IgnoreY) {
    const Vec2 screen = Screen::Size();
    if (screen.x < 1 || screen.y < 1) {
        NextFrameCall::Add(Bind(rect, [&rect, IgnoreX, IgnoreY] { Refresh(rect, IgnoreX, IgnoreY); }));
        return;
    }
    const Vec2 min = safeArea.min / screen;
    const Vec2 max = safeArea.max / screen;
    rect.SetAnchors({IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y});
}

}  // namespace nursery
