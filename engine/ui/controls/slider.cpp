/*
 * Turns touches along the track into a value, and shows that value through the fill and the
 * handle.
 */
#include "engine/ui/controls/slider.h"

namespace nursery {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // Clamped after rounding, so the limits hold: with a maximum of 2.5, 2.6 rounds to 3 and ends
    // at 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const bool isChange = std::exchange(_value, value) != value;
    Show();
    if (isChange) OnValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const int axis = AxisOf(direction);
    const Rect track = Track().LocalRect();
    const float along = InverseLerp(track.min[axis], track.max[axis], Track().FromScreen(event.position)[axis]);
    // On a reversed slider from 0 to 10, a touch at 0.25 of the track gives 7.5.
    SetValue(Lerp(minValue, maxValue, IsReversed(direction) ? 1 - along : along));
}

void Slider::Show() const {
    if (fill) {
        fill->fillMethod = direction;
        fill->fillAmount = NormalizedValue();
    }
    if (!handle) return;
    const int axis = AxisOf(direction);
    const Rect filled = FilledPart(Track().LocalRect(), direction, NormalizedValue());
    Vec2 end = filled.Center();
    end[axis] = IsReversed(direction) ? filled.min[axis] : filled.max[axis];
    handle->transform().SetPosition(Track().transform().ToWorld(end));
}

}  // namespace nursery
