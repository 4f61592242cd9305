/*
 * Helpers for what is on screen: the camera's place in a range of aspects, a fade of a group that
 * can also switch its object, and a change of pivot.
 */
#include "framework/core/utils/scene_utils.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/timing/do_smooth_instruction.h"

namespace nursery {

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Camera> camera = Camera::Main();
    // The limits may come in either order. An aspect of 1.5 between 4:3 and 16:9 gives about
    // 0.375.
    return camera ? InverseLerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect), camera->Aspect())
                  : 0;
}

Routine Utils::FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback, bool toggle_object) {
    constexpr float kShownAbove = 0.99f;
    constexpr float kHiddenBelow = 0.01f;
    target = Clamp01(target);
    // The object must be active before the alpha starts to rise, or the fade in would not be seen.
    // A target of 0.5 switches nothing at either end.
    if (toggle_object && target > kShownAbove) group->object().SetActive(true);
    const auto setAlpha = Bind(group, [group](float alpha) { group->alpha = alpha; });
    co_await DoSmoothInstruction(group->alpha, target, duration, setAlpha).SetUnscaleTime(true).Run();
    // The group can be destroyed during the wait, so it is tested again; the callback runs in
    // either case.
    if (group && toggle_object && target < kHiddenBelow) group->object().SetActive(false);
    callback();
}

void RectTransformUtils::CenterPivot(RectTransform& rect) {
    const Vec2 middle(0.5f);
    // The anchored position is that of the pivot, so it must move as far as the pivot does. A 100
    // by 40 rectangle at scale 1 with its pivot at (0, 0) shifts by (50, 20).
    const Vec2 shift = MultiplyV2(middle - rect.Pivot(), rect.SizeDelta(), rect.transform().LocalScale());
    rect.SetPivot(middle);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

}  // namespace nursery
