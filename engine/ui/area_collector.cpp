/*
 * Walks a canvas and adds to `UiAreas` the screen shape of each element that a given test accepts.
 * Masks met on the way are pushed as clips and popped when left, so the calls from the walk must
 * come in pairs. The collector lives for one walk and writes straight into the caller's areas, so
 * several canvases can add to the same set.
 */
#include "engine/ui/area_collector.h"

#include "engine/input/screen_space.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"

namespace nursery {
namespace {

class AreaCollector final : public IUiVisitor {
public:
    AreaCollector(const Canvas& canvas, bool (*isWanted)(const UiElement&), UiAreas& areas)
        : _toScreen(WorldToScreen(canvas.object())),
          _isOverlay(canvas.IsOverlay()),
          _isWanted(isWanted),
          _areas(areas) {}

    void Visit(const UiElement& element) override {
        if (_isWanted(element)) _areas.Add(*element.object, ShapeOf(element), _isOverlay);
    }
    // Pushed whether or not the mask's own element is wanted, since it still cuts what lies under
    // it.
    void EnterMask(const UiElement& element) override { _areas.PushClip(ShapeOf(element), element.mask->isInverted); }
    void LeaveMask() override { _areas.PopClip(); }

private:
    ScreenShape ShapeOf(const UiElement& element) const {
        const auto& rect = element.object->Get<RectTransform>();
        // The product applies right to left: local to world, then world to screen. Keeping the
        // matrix beside the local rectangle lets a turned element keep its true outline.
        return {rect.LocalRect(), _toScreen * rect.transform().LocalToWorld()};
    }

    Affine _toScreen;
    bool _isOverlay;
    bool (*_isWanted)(const UiElement&);
    UiAreas& _areas;
};

// A control without an `Image` takes touches over its own rectangle. With one, the graphic's
// `raycastTarget` decides, so switching that off also stops a button from being added.
bool TakesTouches(const UiElement& element) {
    if (!element.blocksRaycasts) return false;
    if (element.graphic && element.graphic->raycastTarget) return true;
    const SceneObject& object = *element.object;
    return (object.Find<Selectable>() || object.Find<ScrollView>()) && !object.Find<Image>();
}

}  // namespace

void CollectAreas(const Canvas& canvas, bool (*isWanted)(const UiElement&), UiAreas& areas) {
    AreaCollector collector(canvas, isWanted, areas);
    WalkCanvas(canvas, collector);
}

void CollectTouchAreas(const Canvas& canvas, UiAreas& areas) {
    if (canvas.takesTouches) CollectAreas(canvas, TakesTouches, areas);
}

}  // namespace nursery
