#include "framework/core/fade/fade_screen.h"

#include "engine/content/content.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/fade/loading_widgets.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/layout/endless_rotation.h"

namespace nursery {

namespace {

constexpr Vec3 kSpinPerFrame{0, 0, -4};

}  // namespace

void FadeScreenTemplate(SceneObject& root) {
    // Drawn large enough for every shape of screen, so it covers all without being stretched.
    Content::Build(root, "sheets/fade_screen/FadeScreen");
    root.GetOrAdd<CanvasGroup>().alpha = 0;
    root["Track/Groove/Bar"].Add<LoadingProgressRect>();
    root["Indicator"].Get<Image>().fillMethod = FillMethod::Clockwise;
    root["Indicator"].Add<LoadingIndicator>();
    root["Spinner"].Add<EndlessRotation>().speed = kSpinPerFrame;
    root["Percent"].Add<LoadingPercent>();
    root.Add<ServiceFade>();
}

}  // namespace nursery
