/*
 * Fits outermost canvases to the screen or the main camera's view, lists the shown ones in drawing
 * order, and draws each by sending a painter visitor through its elements. A nested canvas asks
 * outwards through `Outer` for its mode and scale, and is shown only if those around it are. Touch
 * areas are gathered from the same shown list, so drawing and touching agree on which canvases
 * count.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/area_collector.h"
#include "engine/ui/cover.h"
#include "engine/ui/image.h"

namespace nursery {
namespace {

class CanvasPainter final : public IUiVisitor {
public:
    CanvasPainter(Painter& painter, Color tint) : _painter(painter), _tint(tint) {}

    void Visit(const UiElement& element) override {
        // The mask's shape still clips when its graphic is hidden, because `EnterMask` draws it
        // separately.
        if (!element.graphic || (element.mask && !element.mask->showMaskGraphic)) return;
        // Its own covers hide only what is drawn before it.
        _painter.PassCover(element.object);
        element.graphic->Draw(_painter, DrawnPose(element), element.tint * _tint);
    }

    void EnterMask(const UiElement& element) override {
        _painter.BeginMask();
        const auto* image = element.object->Find<Image>();
        if (image && image->sprite) {
            // White keeps the element's tint and fading out of the mask's shape.
            image->DrawIn(_painter, DrawnPose(element), kWhite);
        } else {
            // Without a sprite to give a shape, the whole rectangle becomes the mask.
            _painter.DrawQuad(nullptr, MakeQuad(element.mask->rect().LocalRect(), {}, DrawnPose(element), kWhite));
        }
        _painter.EndMask(element.mask->isInverted ? Painter::Keep::Outside : Painter::Keep::Inside);
    }

    void LeaveMask() override { _painter.PopMask(); }

private:
    Painter& _painter;
    Color _tint;
};

void CollectAllTouchAreas(UiAreas& areas) {
    for (const Canvas* canvas : Canvas::AllShown()) CollectTouchAreas(*canvas, areas);
}

}  // namespace

Canvas::Canvas(RenderMode mode, Vec2 reference) : _mode(mode), _reference(reference) {
    UiAreas::SetSource(CollectAllTouchAreas);
}

void Canvas::OnAdded() {
    // `Fit` works on the rectangle, so it must exist first.
    object().GetOrAdd<RectTransform>();
    Fit();
}

const Canvas* Canvas::Outer() const {
    // The search starts at the parent so that a canvas does not find itself.
    return object().parent() ? object().parent()->FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    return Outer() ? Outer()->Root() : *this;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    return Outer() ? Outer()->IsShown() : IsOverlay() || Camera::Main();
}

std::vector<const Canvas*> Canvas::AllShown() {
    std::vector<const Canvas*> shown;
    Listed<Canvas>::ForEachListed([&shown](const Canvas& canvas) {
        if (canvas.IsShown()) shown.push_back(&canvas);
    });
    std::ranges::sort(shown, {}, [](const Canvas* canvas) {
        // False sorts before true, so camera canvases lie beneath overlays whatever their order.
        // The negated z puts larger depths further down, and tree order settles ties.
        return std::tuple(canvas->IsOverlay(), canvas->sortingOrder, -canvas->transform().Position().z,
                          canvas->object().TreeOrder());
    });
    return shown;
}

float Canvas::ScaleFactor() const {
    const Vec2 ratios = Screen::Size() / Root()._reference;
    // The smaller ratio lets the whole reference fit. With 1778 x 1000 on a 2000 x 1000 screen the
    // ratios are about 1.12 and 1, so the factor is 1 and the canvas becomes 2000 x 1000.
    return std::min(ratios.x, ratios.y);
}

void Canvas::Fit() const {
    if (Outer()) return;
    const Vec2 size = Screen::Size() / ScaleFactor();
    rect().SetLocalRect(Rect::Around(Vec2(0), size));

    Rect covered{Vec2(0), Screen::Size()};
    if (!IsOverlay()) {
        // Until the scene has its camera, this is where that will most likely be.
        const Ref<Camera> camera = Camera::Main();
        covered = camera ? camera->View() : Rect::Around(Vec2(0), size / kPixelsPerUnit);
    }
    const Vec2 inherited = object().parent() ? object().parent()->transform().WorldScale() : Vec2(1);
    // Dividing by the parent's scale cancels it. A parent scaled to zero would make this infinite,
    // so the former scale is kept.
    if (std::isnormal(inherited.x * inherited.y)) transform().SetLocalScale(covered.Size().y / size.y / inherited);
    transform().SetPosition(covered.Center());
}

bool Canvas::IsHit(Vec2 screenPoint) const {
    UiAreas areas;
    if (IsShown()) CollectTouchAreas(*this, areas);
    return areas.TopAt(screenPoint) != nullptr;
}

Rect Canvas::Bounds() const {
    return Root().rect().WorldRect();
}

void Canvas::AnnounceCovers(Painter& painter) const {
    // Qualified because the member hides the free function of the same name.
    if (IsShown()) nursery::AnnounceCovers(*this, painter);
}

void Canvas::Draw(Painter& painter) {
    if (!IsShown()) return;
    CanvasPainter visitor(painter, color);
    WalkCanvas(*this, visitor);
}

}  // namespace nursery
