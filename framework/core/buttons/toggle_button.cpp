/*
 * Finds or adds the toggle when the component is added, so that waking can subscribe to it and
 * prepare its rectangle.
 */
#include "framework/core/buttons/toggle_button.h"

#include "framework/core/buttons/button_click_handler.h"

namespace nursery {

void ToggleButton::OnAdded() {
    toggle = object().GetOrAdd<Toggle>();
    rectTransform = toggle->rect();
}

void ToggleButton::Wake() {
    toggle->OnValueChanged += Bind(this, &ToggleButton::OnValueChanged);
    PrepareControl(*rectTransform, center_pivot);
}

}  // namespace nursery
