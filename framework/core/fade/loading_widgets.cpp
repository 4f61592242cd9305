/*
 * Feeds scene-load progress to on-screen widgets: enabling one resets it and subscribes it to the
 * loader's event, and disabling it unsubscribes it, so a disabled widget gets no updates.
 */
#include "framework/core/fade/loading_widgets.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

void LoadingWidget::OnEnable() {
    Reset();
    SceneLoaderBase::OnLoadProgressChange() += Bind(this, &LoadingWidget::Show);
}

void LoadingWidget::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= Bind(this, &LoadingWidget::Show);
}

void LoadingIndicator::Wake() {
    indicator = Get<Image>();
}

void LoadingIndicator::Show(float progress) {
    indicator->fillAmount = progress;
}

void LoadingPercent::Wake() {
    percent_field = Get<Text>();
}

void LoadingPercent::Reset() {
    percent_field->text.clear();
}

void LoadingPercent::Show(float progress) {
    // Progress is a fraction, so 0.256 is written as "25.6%".
    percent_field->text = fmt::format("{:.1f}%", progress * 100);
}

void LoadingProgressRect::Show(float progress) {
    auto& bar = Get<RectTransform>();
    // The minimum anchor stays put; a progress of 0.5 moves the right anchor to mid-parent.
    bar.SetAnchors(bar.AnchorMin(), {progress, 1});
}

}  // namespace nursery
