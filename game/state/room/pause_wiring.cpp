/*
 * Wires up pausing: a button on the scene's own canvas, and a shade and dialog on a separate
 * overlay. PausePanel is handed both overlay pieces, which start inactive. The Pause and Resume
 * buttons share one component and differ only in its flag.
 */
#include "game/state/room/pause_wiring.h"

#include "framework/core/buttons/pause_buttons.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/services/audio/button_click_sound.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr Vec2 kButtonPlace{268, -100};
constexpr float kButtonScale = 0.85f;
/// Above the hint hands.
constexpr int kDialogOrder = 1000;
// Half transparent, so the scene stays visible behind the dialog.
constexpr Color kShade{0.29f, 0.2f, 0.25f, 0.5f};

SceneObject& AddShade(SceneObject& canvas) {
    RectTransform& shade = AddRect(canvas, "Shade");
    shade.Stretch();
    shade.object().Add<Image>(kShade);
    shade.object().SetActive(false);
    return shade.object();
}

// The home action is a plain function pointer, so it cannot carry captured state. The names
// "Resume" and "Home" must exist in the dialog's piece, as they are looked up here.
RectTransform& AddDialog(SceneObject& canvas, void (*home)()) {
    SceneObject& dialog = AddHudPiece(canvas, "Dialog", "sheets/room/PauseDialog", hud::kMiddle, Vec2(0));
    dialog["Resume"].Add<PauseButton>().pause = false;
    dialog["Home"].Add<Button>().OnClick += home;
    for (const char* button : {"Resume", "Home"}) dialog[button].Add<ButtonClickSound>();
    dialog.SetActive(false);
    return dialog.Get<RectTransform>();
}

}  // namespace

void GoHome() {
    MyUtils::NextScene(Scenes::NewSelectionMenu);
}

PausePanel& AddPause(SceneObject& canvas, void (*home)()) {
    SceneObject& button = AddHudPiece(canvas, "Pause", "sheets/buttons/Pause", hud::kTopLeft, kButtonPlace);
    button.transform().SetLocalScale(kButtonScale);
    button.Add<PauseButton>().pause = true;
    button.Add<ButtonClickSound>();

    // The order of 1000 must stay above that of the hint hands, or they would cover the dialog.
    SceneObject& overlay = CanvasConstructor::CreateCanvas("PausePanel", RenderMode::Overlay, kDialogOrder).object();
    auto& panel = overlay.Add<PausePanel>();
    panel.blocker = AddShade(overlay);
    panel.pannel = AddDialog(overlay, home);
    return panel;
}

}  // namespace nursery
