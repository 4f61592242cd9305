/*
 * Walks a canvas depth first, parents before children, and gives the visitor each object merged
 * with what its parent hands down. Tint, touch blocking and squash accumulate on the way; graphic
 * and mask are looked up afresh for each object.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"

namespace nursery {
namespace {

template <class T>
const T* FindEnabled(const SceneObject& object) {
    const T* found = object.Find<T>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

// Scales about the control's centre in world space. With a centre at 100 and a scale of 0.9 the
// offset is 10, so 100 stays at 100.
Affine SquashOf(const Selectable& control) {
    const Vec2 scale = control.DrawnScale();
    if (scale == Vec2(1)) return {};
    const Vec2 centre = control.rect().WorldRect().Center();
    return {{scale.x, 0}, {0, scale.y}, centre - centre * scale};
}

UiElement Describe(SceneObject& object, const UiElement& parent) {
    UiElement element = parent;
    element.object = &object;
    element.graphic = FindEnabled<Graphic>(object);
    element.mask = FindEnabled<Mask>(object);
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        element.tint.a *= Clamp01(group->alpha);
        element.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto* control = FindEnabled<Selectable>(object)) {
        if (!control->IsInteractable()) element.tint = element.tint * control->disabledTint;
        element.squash = element.squash * SquashOf(*control);
    }
    return element;
}

void Walk(const UiElement& element, IUiVisitor& visitor) {
    visitor.Visit(element);
    // Entered after the visit, so a mask does not clip its own graphic.
    if (element.mask) visitor.EnterMask(element);
    for (int i = 0; i < element.object->ChildCount(); ++i) {
        SceneObject& child = element.object->Child(i);
        if (child.IsActiveSelf() && !child.Find<Canvas>()) Walk(Describe(child, element), visitor);
    }
    if (element.mask) visitor.LeaveMask();
}

}  // namespace

void WalkCanvas(const Canvas& canvas, IUiVisitor& visitor) {
    Walk(DescribeElement(canvas.object()), visitor);
}

UiElement DescribeElement(SceneObject& object) {
    // Recurses to the topmost object, so a nested canvas still inherits tint and squash from
    // outside it.
    return Describe(object, object.parent() ? DescribeElement(*object.parent()) : UiElement());
}

}  // namespace nursery
