/*
 * Turns the wiping of the glass on while a sponge is dragged and off when it is dropped, by
 * passing the sponges' events on to the mask controller. Once the mask reports completion the
 * tracking ends for good, as the flag outlives disabling and a component enabled again no longer
 * subscribes.
 */
#include "game/aquarium/cleaning/erase_controller.h"

#include "game/state/masks/controller_mask.h"

namespace nursery::aquarium {

void EraseController::Wake() {
    _controllerMask = Get<DrawAndErase::ControllerMask>();
}

void EraseController::OnEnable() {
    if (!_isCompleted) SubscribeEvents();
}

void EraseController::OnDisable() {
    if (!_isCompleted) UnsubscribeEvents();
}

void EraseController::SubscribeEvents() {
    _controllerMask->OnComplete += Bind(this, &EraseController::StopTracking);
    for (const auto& sponge : _purchasableItems) {
        sponge->Dragging += Bind(this, &EraseController::Enable);
        sponge->Dropped += Bind(this, &EraseController::Disable);
    }
}

void EraseController::UnsubscribeEvents() {
    if (_controllerMask) _controllerMask->OnComplete -= Bind(this, &EraseController::StopTracking);
    for (const auto& sponge : _purchasableItems) {
        if (!sponge) continue;
        sponge->Dragging -= Bind(this, &EraseController::Enable);
        sponge->Dropped -= Bind(this, &EraseController::Disable);
    }
}

void EraseController::Enable(PurchasableItem&) {
    // EnableAction runs on the first drag alone. Later drags switch the cameras back on instead,
    // and by then some patches may be finished.
    if (!_wasEnabled) {
        _controllerMask->EnableAction();
        _wasEnabled = true;
        return;
    }
    _controllerMask->EnableCameras();
    KeepFinishedPatchesIdle();
}

void EraseController::KeepFinishedPatchesIdle() {
    for (const auto& mask : _controllerMask->cameraMasks) {
        if (mask && mask->onComplete) mask->SetActive(false);
    }
}

void EraseController::Disable() {
    _controllerMask->DisableCameras();
}

void EraseController::StopTracking() {
    if (_isCompleted) return;
    _isCompleted = true;
    // Nothing must stay live under the finger after this, or a later press could finish the glass again.
    _controllerMask->DisableCameras();
    if (_cleanParticleSystem) _cleanParticleSystem->Play();
    // OnDisable skips its own unsubscribing once the flag is set, so the handlers have to come off
    // here.
    UnsubscribeEvents();
}

}  // namespace nursery::aquarium
