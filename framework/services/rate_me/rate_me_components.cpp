/*
 * Connects the rating dialogue's objects through three shared events. A pressed star raises its
 * value and position; the enabled stars light up by that position, the rate button becomes usable,
 * and `RateMeModule` notes the answer. The rate and close buttons then raise events of their own,
 * on which the module acts. Stars and rate button subscribe while enabled, so they start dim and
 * locked each time the dialogue appears, unless the button ignores stars.
 */
#include "framework/services/rate_me/rate_me_components.h"

#include "engine/animation/animator.h"
#include "engine/core/immortal.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/timing/do_smooth_instruction.h"

namespace nursery {

namespace {

constexpr float kVeilSeconds = 1;
constexpr float kDimStarAlpha = 100.0f / 255;

struct DialogueEvents {
    Event<bool, float> starClicked;
    Event<> rateClicked;
    Event<> close;
};

}  // namespace

void PanelScript::OnVisibilityChanged(bool visible) {
    // Scaling to zero hides the panel but leaves it active, so `OnDisable` doesn't run and the
    // view stays registered.
    transform().SetLocalScale(Vec2(visible ? 1.0f : 0.0f));
}

void PanelScript::OnEnable() {
    auto& background = Get<Image>();
    // Starts from transparent each time, as the image may still hold the alpha of the last fade.
    background.SetAlpha(0);
    StartRoutine(DoSmoothInstruction(0, target_alpha, kVeilSeconds, Bind(background, &Image::SetAlpha)).Run());
    AddView(order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    RateMeModule::PlaySound(false);
    RemoveView();
}

Event<bool, float>& StarScript::OnStarClicked() {
    return Immortal<DialogueEvents>().starClicked;
}

void StarScript::Wake() {
    starImage = Get<Image>();
}

void StarScript::SetActive(bool isLit) {
    starImage->SetAlpha(isLit ? 1 : kDimStarAlpha);
}

void StarScript::OnPointerDown(const PointerEvent&) {
    OnStarClicked().Raise(positive, transform().Position().x);
}

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked() += Bind(this, &StarScript::StarClicked);
}

void StarScript::OnDisable() {
    OnStarClicked() -= Bind(this, &StarScript::StarClicked);
}

void StarScript::StarClicked(bool /*isPositive*/, float xOffset) {
    // The pressed star gets its own event too, and equality lights it. With stars at 10, 20 and
    // 30, a press on the second lights 10 and 20 and dims 30.
    SetActive(xOffset >= transform().Position().x);
}

Event<>& RateButtonScript::OnRateClicked() {
    return Immortal<DialogueEvents>().rateClicked;
}

void RateButtonScript::Wake() {
    Get<Button>().OnClick += Bind(this, &RateButtonScript::Click);
}

void RateButtonScript::OnEnable() {
    // Without stars the button keeps the state the scene gave it.
    if (ignoreStars) return;
    SetReady(false);
    StarScript::OnStarClicked() += Bind(this, &RateButtonScript::StarClicked);
}

void RateButtonScript::OnDisable() {
    StarScript::OnStarClicked() -= Bind(this, &RateButtonScript::StarClicked);
}

void RateButtonScript::SetReady(bool isReady) {
    Get<Button>().interactable = isReady;
    if (animator) animator->SetEnabled(isReady);
}

void RateButtonScript::Click() {
    // Must be set before the event is raised, because `RateMeModule::OnRateButtonClicked` reads it
    // to choose between review and refusal.
    if (ignoreStars) RateMeModule::positive = true;
    if (Get<Button>().interactable) OnRateClicked().Raise();
}

Event<>& CloseButton::OnClose() {
    return Immortal<DialogueEvents>().close;
}

void CloseButton::OnPointerClick(const PointerEvent&) {
    if (RateMeModule::IsVisible()) {
        OnClose().Raise();
    } else if (!SceneLoaderBase::IsLoadingLevel()) {
        // A press while a level is loading does nothing.
        SceneLoaderBase::SwithToFirstScene();
    }
}

void TextScript::OnEnable() {
    Get<Text>().text = RateMeModule::GetLocalisedText(localizationKey);
}

}  // namespace nursery
