/*
 * Assembles the message box from a sheet and from components added in code. Building the sheet
 * comes first, because the later steps find their objects by paths such as "Buttons/Accept", which
 * must match the names in the sheet. The layout is added next, and then the WarningPanel receives
 * references to its parts and its animator.
 */
#include "framework/core/messages/warning_panel_template.h"

#include "engine/content/content.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/core/buttons/pointer_click.h"
#include "framework/core/messages/warning_panel.h"

namespace nursery {

namespace {

constexpr Color kDim = Color::Hex(0x4a3340, 0.55f);
constexpr Padding kBoxPadding{.left = 70, .right = 70, .top = 84, .bottom = 66};
constexpr float kRowSpacing = 36;
constexpr float kButtonSpacing = 110;

/// Lets the box grow about whichever of its rows are shown.
void StackRows(SceneObject& box) {
    auto& rows = box.Add<VerticalLayoutGroup>();
    rows.padding = kBoxPadding;
    rows.spacing = kRowSpacing;
    rows.childAlignment = TextAnchor::UpperCenter;

    auto& buttons = box["Buttons"].Add<HorizontalLayoutGroup>();
    buttons.spacing = kButtonSpacing;
    buttons.childAlignment = TextAnchor::MiddleCenter;

    // Each row takes the size of its content, and the box then fits itself around the rows, in
    // width as well.
    for (const char* row : {"Title", "Message", "Buttons"}) box[row].Add<ContentSizeFitter>();
    box.Add<ContentSizeFitter>().fitsWidth = true;
}

// Texts and images must already be in the sheet, while the toggle and both buttons are added here.
void WireParts(WarningPanel& panel, SceneObject& box) {
    panel.panel = box.Get<RectTransform>();
    panel.tigle_text = box["Title"].Get<Text>();
    panel.warning_text = box["Message"].Get<Text>();
    panel.image = box["Picture"].Get<Image>();
    panel.image->preserveAspect = true;
    panel.process_indicator = box["Indicator"].Get<Image>();
    panel.process_indicator->fillMethod = FillMethod::Clockwise;
    panel.toggle = box["Check"].Add<Toggle>();
    panel.toggle->onMark = box["Check/Mark"];
    panel.toggle_text = box["Check/Label"].Get<Text>();
    panel.accept_button = box["Buttons/Accept"].Add<Button>();
    panel.cancel_button = box["Buttons/Cancel"].Add<Button>();
}

}  // namespace

void WarningPanelTemplate(SceneObject& root) {
    Content::Build(root, "sheets/messages/WarningPanel");
    // The dim shares its object with the WarningPanel, so a tap on it reaches the panel's fade
    // click.
    root.Add<Image>(kDim).rect().Stretch();
    root.Add<CanvasGroup>();

    SceneObject& box = root["Box"];
    box.Add<PointerClickHandler>();  // Or a tap on the box would count as one beside it.
    StackRows(box);

    auto& panel = root.Add<WarningPanel>();
    WireParts(panel, box);
    // "Show" and "Hide" are the names that WarningPanel passes to Trigger, so they must be changed
    // together.
    panel.animator =
        root.Add<Animator>(AnimatorController("clips/warning_panel").Once("Show").Once("Hide").TriggerEach());
    // The box must open and close even while game time stands still, as its countdown also runs in
    // real time.
    panel.animator->useUnscaledTime = true;
}

}  // namespace nursery
