/*
 * Leads from counted taps to the developer page. Enough taps in time swap the active scene for an
 * empty one with a camera and the code gate. The gate's success callback then opens the page with
 * the name of the scene that was left, so that closing can load it again.
 */
#include "framework/core/developer/hidden_information.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/developer/access_gate_window.h"
#include "framework/core/developer/hidden_window.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

constexpr int kTapsToOpen = 6;
constexpr float kSecondsToTap = 8;
constexpr Color kGateBackground = Color::Hex(0x8c3939);

}  // namespace

void HiddenInformation::Wake() {
    if (auto* label = Find<Graphic>()) label->raycastTarget = true;
}

void HiddenInformation::CountTap() {
    // In mid-transition the scene belongs to the loader.
    if (!active || SceneLoaderBase::IsLoadingLevel()) return;
    // Only the first tap starts the timer, so later taps do not extend the time.
    if (clicksInRow == 0) Invoke(&HiddenInformation::ResetTaps, kSecondsToTap);
    if (++clicksInRow < kTapsToOpen) return;
    // A timer left running would cut short the next series of taps.
    CancelInvoke(&HiddenInformation::ResetTaps);
    ResetTaps();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    Scene& left = SceneManager::Active();
    Scene& menu = SceneManager::CreateEmpty("HiddenMenu");
    // The gate builds its canvas in the active scene, so this comes before `Open`.
    SceneManager::SetActive(menu);
    SceneManager::UnloadAsync(left);

    menu.Create("Camera").Add<Camera>().backgroundColor = kGateBackground;
    AccessGateWindow::Open(passValue(), &ShowWindow, left.name());
}

const std::string& HiddenInformation::passValue() {
    return QuvSettings::settings().hidden_menu_access_code;
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    s_isOpened = true;
    HiddenWindow::Open(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

}  // namespace nursery
