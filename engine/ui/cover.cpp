#include "engine/ui/cover.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"

namespace nursery {
namespace {

/// Whether a walk of that canvas draws the object's image whole: no canvas within it takes the object, and no mask
/// above it clips it.
bool IsDrawnWholeBy(const Canvas& canvas, const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        const auto* mask = above->Find<Mask>();
        if (mask && mask->IsActiveAndEnabled()) return false;
        if (const auto* inner = above->Find<Canvas>()) return inner == &canvas;
    }
    return false;
}

bool IsWhole(const Image& image) {
    return (image.sprite || image.isSolid) && image.fillAmount >= 1;
}

}  // namespace

void AnnounceCovers(const Canvas& canvas, Painter& painter) {
    Listed<Cover>::ForEachListed([&](Cover& cover) {
        SceneObject& object = cover.object();
        if (!cover.IsActiveAndEnabled() || object.Find<Canvas>() || !IsDrawnWholeBy(canvas, object)) return;
        const UiElement element = DescribeElement(object);
        const auto* image = dynamic_cast<const Image*>(element.graphic);
        if (!image || !IsWhole(*image) || element.mask) return;
        if (image->color.a * element.tint.a * canvas.color.a < 1) return;
        const Affine pose = DrawnPose(element);
        // Turned, its rectangle's box would reach beyond it.
        if (pose.x.y != 0 || pose.y.x != 0) return;
        // Named as the draw list names the canvas, a renderer, which passes its covers once drawn.
        painter.AddCover(pose.Apply(cover.opaque), &object, static_cast<const Renderer*>(&canvas));
    });
}

}  // namespace nursery
