#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

/// A bar that fills over `_duration` seconds of game time from the moment it wakes.
class ProgressBarFilling final : public Component {
public:
    // Set by the scene.
    float _duration = 30;

    Event<> Completed;

    void FillProgressBar();

private:
    void Wake() override;
    void Fill() { Completed.Raise(); }

    Ref<Image> _image;
};

/// The way on to the next scene, which fades in once its bar has filled. Where it leads is wired in the scene.
class SkipButton final : public Component, public IPointerDownHandler {
public:
    static constexpr float EmotionBarFillAmountIncrease = 0.34f;
    static constexpr const char* kEmotionBarFillAmountKey = "EmotionBarFillAmount";

    /// When a finger comes down on any skip button.
    static Event<>& OnClickDown();

    // Set by the scene.
    Ref<ProgressBarFilling> _progressBarFilling;

    /// Adds to a shared mood value, if a scene before has left one.
    void IncreaseEmotionBarFillAmount() const;

    bool IsTakingTouches() const override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Clicked() { IncreaseEmotionBarFillAmount(); }
    void ShowButton();

    Ref<Button> _button;
    Ref<ButtonImageFadeAnimation> _buttonImageFadeAnimation;
};

}  // namespace nursery::aquarium
