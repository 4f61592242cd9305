#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace nursery {

class CanvasGroup;
class RectTransform;

namespace Utils {

/// Where the main camera's aspect lies between two limits, from 0 to 1; 0 without a camera.
float GetAspectDelta(float min_aspect = 4.0f / 3, float max_aspect = 16.0f / 9);

/// Fades a group in real time. With `toggle_object`, its object is activated for a fade in and deactivated after a
/// fade out.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback, bool toggle_object = true);

}  // namespace Utils

namespace RectTransformUtils {

/// Moves the pivot to the middle. A rectangle with point anchors stays where it is.
void CenterPivot(RectTransform& rect);

/// The product, axis by axis.
template <class... Vectors>
Vec2 MultiplyV2(Vectors... vectors) {
    return (Vec2(1) * ... * vectors);
}

}  // namespace RectTransformUtils

}  // namespace nursery
