/*
 * Each switch starts from the current state of a global setting, read when the switch is added,
 * and its handler writes the new state straight back. Both handlers ignore the toggle they are
 * given, since the bool alone tells them what to set.
 */
#include "framework/core/developer/core_toggles.h"

#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

void AddDebugToggleToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(
        parent, "Debug Quv", QuvDebugExtensions::AreAllForced(),
        [](CanvasConstructor::ChangeToggle&, bool isOn) { QuvDebugExtensions::ForceAll(isOn); });
}

namespace {

void ToggleUnlockProgressInHiddenMenu(CanvasConstructor::ChangeToggle& /*toggle*/, bool enabled) {
    QuvSettings::isUnlockedProgress = enabled;
}

}  // namespace

void AddUnlockProgressToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", QuvSettings::isUnlockedProgress,
                                 ToggleUnlockProgressInHiddenMenu);
}

}  // namespace nursery
