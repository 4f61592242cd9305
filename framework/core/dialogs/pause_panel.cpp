/*
 * Keeps the panel in step with the pause state. The back key, a tap beside the panel and the
 * system's own pause change only `PauseManager`, whose event then shows or hides the panel.
 */
#include "framework/core/dialogs/pause_panel.h"

#include "engine/platform/device.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/screen/key_listener.h"

namespace nursery {

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause() += Bind(this, &PausePanel::OnPause);
    if (show_on_esc) KeyListener::AddKey(Key::Escape, Bind(this, &PausePanel::KeyListener_OnKeyPressed));
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause() -= Bind(this, &PausePanel::OnPause);
    // Comes after unsubscribing, so that ending the pause does not start `ShowPannel` on the
    // disabled panel.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    if (show_on_esc) KeyListener::OnKeyPressed() -= Bind(this, &PausePanel::KeyListener_OnKeyPressed);
}

void PausePanel::OnPause(bool pause) {
    // A pause that changes during a fullscreen ad leaves the panel as it is.
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::KeyListener_OnKeyPressed(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

void PausePanel::OnAppPause(bool isPaused) {
    if (isPaused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    KeepScreenOn(param);
}

void PausePanel::KeepScreenOn(bool isOpen) {
    Device& device = Device::Current();
    // Read once, before the first write, since later the device would answer with the panel's own
    // setting. A screen already kept on is left alone.
    if (!defaultSleepTimeout) defaultSleepTimeout = device.IsScreenKeptOn();
    if (!*defaultSleepTimeout) device.SetKeepScreenOn(isOpen);
}

}  // namespace nursery
