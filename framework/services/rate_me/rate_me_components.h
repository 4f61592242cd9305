#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "framework/core/views/ordered_views_manager.h"
#include "framework/services/rate_me/rate_me_module.h"

namespace nursery {

class Animator;
class Image;

/// The dialogue's veil: it fades its image in and speaks the invitation.
class PanelScript final : public Component, public IOrderedView {
public:
    static constexpr float target_alpha = 100.0f / 255;

    int order = 0;

    void OnVisibilityChanged(bool visible) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// One star of the row. A press lights it and those to its left.
class StarScript final : public Component, public IPointerDownHandler {
public:
    /// With the star's `positive` and its x.
    static Event<bool, float>& OnStarClicked();

    bool positive = false;
    /// The image on its own object.
    Ref<Image> starImage;

    void SetActive(bool isLit);
    void OnPointerDown(const PointerEvent&) override;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StarClicked(bool isPositive, float xOffset);
};

/// Confirms the rating through the button on its object, once a star is chosen.
class RateButtonScript final : public Component {
public:
    static Event<>& OnRateClicked();

    /// The button works without a star, and always counts as positive.
    bool ignoreStars = false;
    /// Runs once the button works. May be empty.
    Ref<Animator> animator;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StarClicked() { SetReady(true); }
    void SetReady(bool isReady);
    void Click();
};

/// Closes the dialogue. Where nobody opened one, and so nobody would lead on, it goes to the first scene.
class CloseButton final : public Component, public IPointerClickHandler {
public:
    static Event<>& OnClose();

    void OnPointerClick(const PointerEvent&) override;
};

/// Writes the invitation into the text on its object.
class TextScript final : public Component {
public:
    std::string localizationKey = RateMeModule::audioFileQuvName;

private:
    void OnEnable() override;
};

}  // namespace nursery
