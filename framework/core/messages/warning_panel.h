#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/agents/agent_object.h"
#include "framework/core/views/ordered_views_manager.h"

namespace nursery {

/// A modal message box above every scene. Each part of it stays hidden until it is set:
///
///     WarningPanel::Show("Start again?", false).OnAccept(Bind(this, &Menu::Reset)).OnCancel(nullptr);
///
/// Each `Show` opens a new panel, and the newest is the current one. A tap may close a panel at any time, so keep only
/// a `Ref` to it. Without the template there is an empty panel, on which every setter does nothing.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public IPointerClickHandler {
public:
    static constexpr const char* prefab_path = "WarningPanel";

    // Set by the template.
    Ref<Animator> animator;
    Ref<RectTransform> panel;
    Ref<Text> tigle_text;
    Ref<Text> warning_text;
    Ref<Toggle> toggle;
    Ref<Text> toggle_text;
    Ref<Image> image;
    Ref<Image> process_indicator;
    Ref<Button> accept_button;
    Ref<Button> cancel_button;

    /// Only a panel beneath the screen fader can be an ordered view.
    static WarningPanel& Show(bool layer_above_fade, bool isOrderedView = true);
    static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    /// Keeps a literal from being taken for a truth value.
    static WarningPanel& Show(const char* message, bool layer_above_fade, bool isOrderedView = true) {
        return Show(std::string(message), layer_above_fade, isOrderedView);
    }

    static WarningPanel& ShowUpdateApplication();
    /// Answers the current panel, unchanged, if there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    static WarningPanel& ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);

    static bool IsShown() { return static_cast<bool>(agent); }
    static void Hide();

    WarningPanel& SetTitle(const std::string& message);
    WarningPanel& SetMessage(const std::string& message);
    /// An empty label hides the check box.
    WarningPanel& SetToggle(const std::string& toggle_message, Callback<bool> on_toggle = nullptr,
                            bool def_value = true);
    /// Nothing on an empty panel.
    std::optional<bool> TryGetToggleValue() const;
    /// A tap on the picture counts as one on the accept button.
    WarningPanel& SetImage(const Sprite& sprite, bool isBlinking = false);

    WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
    WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);

    WarningPanel& SetEndlessProgress(bool with_rotation = true);
    /// From 0 to 1.
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();

    /// The panel is gone half a real second later.
    void HideMessage() { Close(); }
    /// After that many real seconds.
    WarningPanel& HideMessage(float delay);

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const PointerEvent&) override { click_on_fade.Raise(); }
    bool IsTakingTouches() const override { return !disposed && click_on_fade.HasListeners(); }

private:
    void Update() override;

    void Close();
    void Remove();
    void Trigger(std::string_view name);
    void ClickAccept() { accept_button->OnClick.Raise(); }
    void Blink();
    Routine SweepIndicator();
    void StopEndlessProgress();

    Event<> click_on_fade;
    bool is_empty_prefab = false;
    bool endless_process_enabled = false;
    /// Real seconds until it closes by itself; none for never.
    std::optional<float> close_delay;
    bool disposed = false;
};

/// The framework's own messages exist in these two languages, without a string table.
std::string EnglishOrRussian(std::string_view english, std::string_view russian);

}  // namespace nursery
