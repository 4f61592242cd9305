#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"

namespace nursery {

/// A value within a range, shown as a bar. Nearly all are gauges, so it is not `interactable` until you say so.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    Slider() { interactable = false; }

    /// The bar as it looks when full; its `fillAmount` follows the value.
    Ref<Image> fill;
    /// Rides on the end of the bar. May be empty.
    Ref<SceneObject> handle;
    /// One of the four straight methods.
    FillMethod direction = FillMethod::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps, and raises `OnValueChanged` if that is a change. Works on inactive objects too.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool IsDragDue(const PointerEvent&) const override { return true; }

protected:
    void OnEnable() override { SetValue(_value); }

private:
    void LateUpdate() override { Show(); }  // The track may have been resized.

    const RectTransform& Track() const { return fill ? fill->rect() : rect(); }
    void Show() const;

    float _value = 0;
};

}  // namespace nursery
