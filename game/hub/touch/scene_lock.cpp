/*
 * Locks and frees the listed objects together through one static flag.
 */
#include "game/hub/touch/scene_lock.h"

namespace nursery::hub {

void LockableObject::SetInteractive(bool flag) {
    if (!GlobalSceneInteractionController::isGlobalLockInteractive) isInteractive = flag;
}

void GlobalSceneInteractionController::DisableSceneInteraction() {
    // The objects go first, because SetInteractive does nothing once the flag is set. Enabling
    // clears the flag first for the same reason.
    for (const auto& listed : interactiveObjects) listed->SetInteractive(false);
    isGlobalLockInteractive = true;
}

void GlobalSceneInteractionController::EnableSceneInteraction() {
    isGlobalLockInteractive = false;
    for (const auto& listed : interactiveObjects) listed->SetInteractive(true);
}

}  // namespace nursery::hub
