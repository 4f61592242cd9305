/*
 * Brings up a skip button when a progress bar has filled, and tells the scene when it is pressed.
 * The bar starts filling as it wakes; its Completed event makes the button play its fade. A press
 * goes out through one static event, so listeners need no reference to a button.
 */
#include "game/aquarium/kit/skip_button.h"

#include "engine/core/immortal.h"
#include "framework/core/utils/buffer_manager.h"

namespace nursery::aquarium {

void ProgressBarFilling::Wake() {
    _image = Get<Image>();
    FillProgressBar();
}

void ProgressBarFilling::FillProgressBar() {
    Tween::Fill(_image, 1, _duration).Linear().Scaled().OwnedBy(this).OnComplete(Bind(this, &ProgressBarFilling::Fill));
}

Event<>& SkipButton::OnClickDown() {
    return Immortal<Event<>>();
}

void SkipButton::IncreaseEmotionBarFillAmount() const {
    const auto amount = BufferManager::GetVar<std::optional<float>>(kEmotionBarFillAmountKey);
    // Only an amount already stored is raised; when there is none, nothing is written.
    if (amount) BufferManager::SetVar(kEmotionBarFillAmountKey, *amount + EmotionBarFillAmountIncrease);
}

void SkipButton::Wake() {
    _button = Find<Button>();
    _buttonImageFadeAnimation = Find<ButtonImageFadeAnimation>();
}

void SkipButton::OnEnable() {
    if (_button) _button->OnClick += Bind(this, &SkipButton::Clicked);
    if (_progressBarFilling) _progressBarFilling->Completed += Bind(this, &SkipButton::ShowButton);
}

void SkipButton::OnDisable() {
    if (_button) _button->OnClick -= Bind(this, &SkipButton::Clicked);
    if (_progressBarFilling) _progressBarFilling->Completed -= Bind(this, &SkipButton::ShowButton);
}

void SkipButton::ShowButton() {
    if (_buttonImageFadeAnimation) _buttonImageFadeAnimation->Play();
}

bool SkipButton::IsTakingTouches() const {
    // Without a fade animation the button takes touches at all times; with one, its image's
    // raycast flag decides.
    return _buttonImageFadeAnimation == nullptr || _buttonImageFadeAnimation->GetImage()->raycastTarget;
}

void SkipButton::OnPointerDown(const PointerEvent&) {
    // Raised at the touch itself, apart from the button's own click; item icons answer by
    // switching off their colliders.
    OnClickDown().Raise();
}

}  // namespace nursery::aquarium
