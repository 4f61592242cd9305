/*
 * Connects a button's click to the subclass and prepares the control for animation. OnAdded has to
 * run before Wake, which uses both references that it sets.
 */
#include "framework/core/buttons/button_click_handler.h"

#include "engine/animation/animator.h"

namespace nursery {

void ButtonClickHandler::OnAdded() {
    button = object().GetOrAdd<Button>();
    rectTransform = button->rect();
}

void ButtonClickHandler::Wake() {
    button->OnClick += Bind(this, &ButtonClickHandler::OnButtonClick);
    PrepareControl(*rectTransform, center_pivot);
}

void PrepareControl(RectTransform& control, bool centersPivot) {
    if (auto* animator = control.Find<Animator>()) animator->useUnscaledTime = true;
    if (centersPivot) control.SetPivotInPlace(Vec2(0.5f));
}

}  // namespace nursery
