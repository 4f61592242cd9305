/*
 * Turns the events of the feeding scene into sounds. A click on the jar and each jar event handled
 * here start a jar sound, and a pour also leads to a delayed munch. Wake has to run before
 * OnEnable, because it finds the animator whose events OnEnable subscribes to. Clip names and
 * volumes come from the component's fields, so a scene can change them without touching the
 * handlers.
 */
#include "game/aquarium/feeding/feeding_controller.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/aquarium/feeding/feeding_panel.h"
#include "game/aquarium/feeding/jar.h"

namespace nursery::aquarium {

void AquariumFeedingAudioController::Wake() {
    // The animator sits on the clickable jar's own object, so the scene wires only the clickable
    // item.
    _jarAnimator = _jarClickableItem->object().Get<JarAnimator>();
    AudioController::PlaySound(_bubblesAudioClipName, StreamGroup::FX, _bubblesVolume, /*loop=*/true);
    AudioController::PlayVoice(_startSpeakerAudioClipName);
}

void AquariumFeedingAudioController::OnEnable() {
    _aquariumFeedingPurchasableItemPanel->JarPanelSelected +=
        Bind(this, &AquariumFeedingAudioController::SpeakAboutJar);
    _jarClickableItem->Clicked += Bind(this, &AquariumFeedingAudioController::PlayJarOpening);
    // Closing shares the opening handler, so the jar sounds the same when it is clicked and when
    // it starts to close.
    _jarAnimator->Closing += Bind(this, &AquariumFeedingAudioController::PlayJarOpening);
    _jarAnimator->Poured += Bind(this, &AquariumFeedingAudioController::PlayJarPouring);
    _jarAnimator->Closed += Bind(this, &AquariumFeedingAudioController::PlayJarHiding);
}

// Tests each reference before using it, so a missing panel or clickable item does not keep the
// rest from being unsubscribed.
void AquariumFeedingAudioController::OnDisable() {
    if (_aquariumFeedingPurchasableItemPanel) {
        _aquariumFeedingPurchasableItemPanel->JarPanelSelected -=
            Bind(this, &AquariumFeedingAudioController::SpeakAboutJar);
    }
    if (_jarClickableItem) _jarClickableItem->Clicked -= Bind(this, &AquariumFeedingAudioController::PlayJarOpening);
    if (!_jarAnimator) return;
    _jarAnimator->Closing -= Bind(this, &AquariumFeedingAudioController::PlayJarOpening);
    _jarAnimator->Poured -= Bind(this, &AquariumFeedingAudioController::PlayJarPouring);
    _jarAnimator->Closed -= Bind(this, &AquariumFeedingAudioController::PlayJarHiding);
}

// Cuts off the opening line so that two voices do not overlap, then unsubscribes itself. The panel
// raises the event whenever it looks up the jar inventory, and without this the line would be
// repeated.
void AquariumFeedingAudioController::SpeakAboutJar() {
    AudioController::StopSound(_startSpeakerAudioClipName);
    AudioController::PlayVoice(_jarSpeakerAudioClipName);
    _aquariumFeedingPurchasableItemPanel->JarPanelSelected -=
        Bind(this, &AquariumFeedingAudioController::SpeakAboutJar);
}

void AquariumFeedingAudioController::PlayJarOpening() {
    AudioController::PlaySound(_jarOpeningAudioClipName, StreamGroup::FX, _jarOpeningVolume);
}

void AquariumFeedingAudioController::PlayJarPouring() {
    AudioController::PlaySound(_jarPouringAudioClipName, StreamGroup::FX, _jarPouringVolume);
    // Each pour munches once; the delay ends with the scene.
    Invoke(&AquariumFeedingAudioController::PlayFishEating, _fishEatingDelay);
}

void AquariumFeedingAudioController::PlayFishEating() {
    // Passes no stream group or volume, so the munch plays with PlaySound's defaults.
    AudioController::PlaySound(Random::Pick(_fishEatingAudioClipNames));
}

void AquariumFeedingAudioController::PlayJarHiding() {
    AudioController::PlaySound(_jarHidingAudioClipName, StreamGroup::FX, _jarHidingVolume);
}

}  // namespace nursery::aquarium
