/*
 * Settles the interface for a frame and lists the texts on screen. Canvases are fitted first,
 * since the rectangles inside them follow from theirs. Fitters and layout groups then take turns,
 * as each can change a size that the other reads, until a pass changes nothing or the limit is
 * reached.
 */
#include "engine/ui/ui.h"

#include "engine/platform/screen.h"
#include "engine/ui/area_collector.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace nursery {
namespace {

/// Groups within groups settle one level a pass.
constexpr int kMostLayoutPasses = 8;
constexpr float kFaintestAlpha = 0.02f;

/// Answers whether anything changed.
bool RunLayoutPass() {
    bool hasChanged = false;
    ContentSizeFitter::ForEachListed([&](const ContentSizeFitter& fitter) {
        // `|=` does not short-circuit, so the remaining fitters and groups still run after the
        // first change.
        if (fitter.IsActiveAndEnabled()) fitter.Guarded("Fit", [&] { hasChanged |= fitter.Fit(); });
    });
    LayoutGroup::ForEachListed([&](LayoutGroup& group) {
        if (group.IsActiveAndEnabled()) group.Guarded("Arrange", [&] { hasChanged |= group.Arrange(); });
    });
    return hasChanged;
}

bool ShowsText(const UiElement& element) {
    const auto* text = dynamic_cast<const Text*>(element.graphic);
    // Both alphas count together: 0.1 under a tint of 0.1 gives 0.01, which is too faint to list.
    return text && !text->text.empty() && text->color.a * element.tint.a >= kFaintestAlpha;
}

}  // namespace

void Ui::LayOut() {
    Listed<Canvas>::ForEachListed([](const Canvas& canvas) {
        if (canvas.object().IsActiveInHierarchy()) canvas.Guarded("Fit", [&] { canvas.Fit(); });
    });
    for (int pass = 0; pass < kMostLayoutPasses; ++pass) {
        if (!RunLayoutPass()) break;
    }
}

std::vector<std::string> Ui::VisibleTexts() {
    UiAreas areas;
    for (const Canvas* canvas : Canvas::AllShown()) CollectAreas(*canvas, ShowsText, areas);
    std::vector<std::string> texts;
    for (const auto& area : areas.All()) {
        const Rect box = areas.VisibleBox(area).Intersection({Vec2(0), Screen::Size()});
        // `Get<Text>` relies on `ShowsText` having let through only elements whose graphic is a
        // `Text`.
        if (!box.IsEmpty()) texts.push_back(area.object->Get<Text>().PlainText());
    }
    return texts;
}

}  // namespace nursery
