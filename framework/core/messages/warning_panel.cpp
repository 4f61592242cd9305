/*
 * Opens, fills and closes modal message boxes. Show makes a new panel the current agent, and the
 * chained setters then reveal its parts and attach actions. Taps, the countdown and Hide all lead
 * to Close, which gives up the agent at once, plays the hiding animation and leaves the
 * destruction to a delayed Remove. The flag disposed marks the time between the two, when the
 * object still exists but must not react or be shown again. A panel without a template carries
 * is_empty_prefab, so setters that need its parts return early.
 */
#include "framework/core/messages/warning_panel.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/buttons/pointer_click.h"
#include "framework/core/layout/endless_rotation.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/core/timing/do_smooth_instruction.h"

namespace nursery {

namespace {

constexpr float kClosingSeconds = 0.5f;
constexpr float kBlinkSeconds = 1;
constexpr float kDimmestBlink = 0.25f;
constexpr double kSweepPeriod = 2;
constexpr float kSweepEndMargin = 0.01f;

void ShowText(Text& label, const std::string& message) {
    label.text = message;
    label.object().SetActive(true);
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Forgetting the current agent makes the next call build a new panel instead of answering the
    // old one, which stays open until it is closed itself.
    agent = nullptr;
    if (!CheckUIAgent(prefab_path, !layer_above_fade)) {
        // The part references were never set here, and the flag keeps the caller's chained setters
        // away from them.
        CheckAgent().is_empty_prefab = true;
        return *agent;
    }
    WarningPanel& opened = *agent;
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(&opened);
    opened.Trigger("Show");
    return opened;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

void WarningPanel::Hide() {
    if (agent) agent->Close();
}

WarningPanel& WarningPanel::SetTitle(const std::string& message) {
    if (!is_empty_prefab) ShowText(*tigle_text, message);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) {
    if (!is_empty_prefab) ShowText(*warning_text, message);
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, Callback<bool> on_toggle, bool def_value) {
    if (is_empty_prefab) return *this;
    toggle->object().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;
    ShowText(*toggle_text, toggle_message);
    // Listeners are cleared before the default is set and the new one is added after it, so SetOn
    // can call neither the earlier callback nor the new one.
    toggle->OnValueChanged.Clear();
    toggle->SetOn(def_value);
    toggle->OnValueChanged += std::move(on_toggle);
    return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return is_empty_prefab ? std::nullopt : std::optional(toggle->IsOn());
}

WarningPanel& WarningPanel::SetImage(const Sprite& sprite, bool isBlinking) {
    if (is_empty_prefab) return *this;
    image->sprite = sprite;
    image->object().SetActive(true);
    // The handler is added once, or a second SetImage would make one tap raise the accept action
    // twice.
    if (!image->Find<PointerClickHandler>()) {
        image->object().Add<PointerClickHandler>().OnClick(Bind(this, &WarningPanel::ClickAccept));
    }
    if (isBlinking) Blink();
    return *this;
}

void WarningPanel::Blink() {
    // An opaque picture fades down to 0.25 and back. One with another alpha, such as 0.5, rises to
    // 1 and back.
    const float alpha = image->color.a;
    DoSmoothInstruction blink(alpha, alpha == 1 ? kDimmestBlink : 1, kBlinkSeconds, Bind(image, &Graphic::SetAlpha));
    StartRoutine(blink.SetUnscaleTime(true).SetLoop(DoSmoothInstruction::kForever, true).Run());
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    if (is_empty_prefab) return *this;
    accept_button->object().SetActive(true);
    accept_button->OnClick += std::move(on_accept);
    if (close_on_accept) accept_button->OnClick += Bind(this, &WarningPanel::Close);
    return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    if (is_empty_prefab) return *this;
    cancel_button->object().SetActive(true);
    cancel_button->OnClick += std::move(on_cancel);
    if (cloase_on_cancel) {
        // Removing Close before adding it leaves a single subscription however often this is
        // called, while the callers' own actions add up.
        cancel_button->OnClick -= Bind(this, &WarningPanel::Close);
        cancel_button->OnClick += Bind(this, &WarningPanel::Close);
    }
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    // Close is taken off even when it is not wanted again, so the last call decides whether a tap
    // closes the panel. After a call with true and then one with false, a tap runs the actions but
    // closes nothing.
    click_on_fade -= Bind(this, &WarningPanel::Close);
    click_on_fade += std::move(on_fade_click);
    if (close_on_click) click_on_fade += Bind(this, &WarningPanel::Close);
    return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A second call must not start another sweep or add another rotation.
    if (endless_process_enabled || !process_indicator) return *this;
    endless_process_enabled = true;
    process_indicator->object().SetActive(true);
    if (with_rotation) process_indicator->object().Add<EndlessRotation>();
    StartRoutine(SweepIndicator());
    return *this;
}

Routine WarningPanel::SweepIndicator() {
    while (true) {
        // A triangle wave over two real seconds: at 0 the fill is 0, at 0.5 it is 0.5, at 1 it is
        // 1 and at 1.5 it is 0.5 again.
        const auto fill = static_cast<float>(1 - std::abs(std::fmod(Time::UnscaledNow(), kSweepPeriod) - 1));
        process_indicator->fillAmount = fill;
        if (fill < kSweepEndMargin || fill > 1 - kSweepEndMargin) {
            Transform& indicator = process_indicator->transform();
            indicator.SetLocalScale({-indicator.LocalScale().x, 1});
        }
        co_await NextFrame();
    }
}

void WarningPanel::StopEndlessProgress() {
    // Does nothing unless a sweep was started, so SetProgress can call it for each new value.
    if (!std::exchange(endless_process_enabled, false)) return;
    if (auto* rotation = process_indicator->Find<EndlessRotation>()) rotation->DestroyComponent();
    StopAllRoutines();
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    if (is_empty_prefab) return *this;
    Utils::Attempt("Warning Panel progress", [&] {
        StopEndlessProgress();
        process_indicator->object().SetActive(true);
        process_indicator->fillAmount = percent;
    });
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return *this;
    StopEndlessProgress();
    process_indicator->object().SetActive(false);
    return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    close_delay = delay;
    return *this;
}

void WarningPanel::Update() {
    if (!close_delay) return;
    // The test comes before the subtraction, so a delay of 0 closes on the second update: the
    // first one only takes the count below zero.
    if (*close_delay < 0) Close();
    *close_delay -= Time::UnscaledDelta();
}

void WarningPanel::Close() {
    // Several causes can arrive during the closing half second, and Update keeps calling this once
    // the count is below zero. Only the first call may start the removal.
    if (std::exchange(disposed, true)) return;
    // An older panel must not clear the agent when a newer one has taken its place.
    if (IsAgent()) agent = nullptr;
    if (is_empty_prefab) {
        DestroyComponent();
        return;
    }
    Trigger("Hide");
    // A stray tap on the shrinking box must not accept what was just cancelled.
    object().GetOrAdd<CanvasGroup>().interactable = false;
    DelayedCallHandler::DelayedCall(Bind(this, &WarningPanel::Remove), kClosingSeconds);
}

void WarningPanel::Remove() {
    // The view leaves the list before its object is destroyed, so the manager keeps no pointer to
    // it. Panels that were never added come through here too, so RemoveView has to accept those.
    OrderedViewsManager::RemoveView(this);
    Destroy(object());
}

void WarningPanel::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // A closing panel must not come back or become the agent again.
    if (visible && disposed) return;
    const bool wasHidden = !object().IsActiveSelf();
    object().SetActive(visible);
    if (!visible) return;
    agent = this;
    if (!wasHidden) return;
    Trigger("Show");
    // Reached only if the object was hidden. Starting the sweep on a panel that stayed visible
    // would run two at once.
    if (endless_process_enabled) StartRoutine(SweepIndicator());
}

}  // namespace nursery
