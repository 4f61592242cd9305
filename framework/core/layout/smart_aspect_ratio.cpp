#include "framework/core/layout/smart_aspect_ratio.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace nursery {

namespace {

constexpr float kTolerance = 1e-6f;
constexpr int kHundredths = 100;

}  // namespace

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Wake() {
    const bool isLandscape = Screen::Height() < Screen::Width();
    const float ratio = isLandscape ? Screen::Aspect() : 1 / Screen::Aspect();
    const Vec2 design(defaultAspectX, defaultAspectY);
    const float designAspect = isLandscape ? design.x / design.y : design.y / design.x;
    if (std::abs(ratio - designAspect) < kTolerance * std::max(ratio, designAspect)) return;

    if (const float type = TypeFor(ratio); type != 0) {
        auto& camera = Get<Camera>();
        camera.SetOrthographicSize(SizeForAspect(camera.OrthographicSize(), camera.Aspect(), type, designAspect));
    }
    DestroyComponent();
}

float SmartAspectRatio::TypeFor(float ratio) const {
    const long screen = std::lrint(ratio * kHundredths);
    for (const Aspect& known : aspects) {
        if (known.y > 0 && screen >= known.x * kHundredths / known.y) return known.type;
    }
    return 0;
}

}  // namespace nursery
