/*
 * Turns the events of the cleaning tools into sounds and into a countdown that ends the scene.
 * `Wake` starts the ambience and sets the number of open tasks, and `OnEnable` ties the handlers
 * to the panel, the tools, the masks and the duckweed fades. Thrown trash, a finished fade and the
 * cleaned glass all end in `TaskDone`; the call that brings the count to zero plays two closing
 * clips, after which `Leave` changes the scene.
 */
#include "game/aquarium/cleaning/cleaning_controller.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/scenes/go_to_scene_button.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/aquarium/cleaning/cleaning_panel.h"
#include "game/aquarium/cleaning/duckweed_fade.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/cleaning/snail.h"
#include "game/aquarium/kit/skip_button.h"
#include "game/state/masks/controller_mask.h"

namespace nursery::aquarium {
namespace {

/// The glass counts as one task, however many patches it has.
constexpr int kGlassTasks = 1;

}  // namespace

void AquariumCleaningAudioController::Wake() {
    AudioController::PlaySound(_bubblesAudioClipName, StreamGroup::FX, _bubblesVolume, /*loop=*/true);
    AudioController::PlayVoice(_startSpeakerAudioClipName);
    // Three pieces of trash and two duckweeds, for example, give 3 + 2 + 1 = 6. The net's item
    // list and the fades must therefore be filled before this runs, or the closing lines would
    // come at the wrong moment.
    _taskNumber = _netMovement->ClickableItemNumber() + static_cast<int>(_duckweedSpriteRendererFadeAnimations.size()) +
                  kGlassTasks;
}

// The refs are used unchecked here, so the wiring has to set them before the component is enabled.
// Whatever is added here needs its counterpart in `OnDisable`, or a second enabling would bind the
// handler twice, and a task bound twice would count twice.
void AquariumCleaningAudioController::OnEnable() {
    _aquariumCleaningPurchasableItemPanel->SpongePanelSelected +=
        Bind(this, &AquariumCleaningAudioController::SpeakAboutSponge);
    for (const auto& sponge : _spongePurchasableItems) {
        sponge->Dragging += Bind(this, &AquariumCleaningAudioController::PlaySponge);
        sponge->Dropped += Bind(this, &AquariumCleaningAudioController::StopSponge);
    }
    for (const auto& net : _netPurchasableItems)
        net->Dragging += Bind(this, &AquariumCleaningAudioController::PlayDisgust);
    _netMovement->Approached += Bind(this, &AquariumCleaningAudioController::PlaySand);
    _netMovement->Thrown += Bind(this, &AquariumCleaningAudioController::TrashThrown);
    _snailMovement->Starting += Bind(this, &AquariumCleaningAudioController::PlaySnailMovement);
    _snailMovement->Finished += Bind(this, &AquariumCleaningAudioController::SnailArrived);
    _snailMovement->Killed += Bind(this, &AquariumCleaningAudioController::SnailCalledOff);
    _controllerMask->OnComplete += Bind(this, &AquariumCleaningAudioController::GlassCleaned);
    for (const auto& fade : _duckweedSpriteRendererFadeAnimations) {
        fade->Completed += Bind(this, &AquariumCleaningAudioController::TaskDone);
    }
}

// Undoes `OnEnable` link by link. Unlike there, refs are tested first, because a sender may be
// gone before this component is disabled.
void AquariumCleaningAudioController::OnDisable() {
    if (_aquariumCleaningPurchasableItemPanel) {
        _aquariumCleaningPurchasableItemPanel->SpongePanelSelected -=
            Bind(this, &AquariumCleaningAudioController::SpeakAboutSponge);
    }
    for (const auto& sponge : _spongePurchasableItems) {
        if (!sponge) continue;
        sponge->Dragging -= Bind(this, &AquariumCleaningAudioController::PlaySponge);
        sponge->Dropped -= Bind(this, &AquariumCleaningAudioController::StopSponge);
    }
    for (const auto& net : _netPurchasableItems) {
        if (net) net->Dragging -= Bind(this, &AquariumCleaningAudioController::PlayDisgust);
    }
    if (_netMovement) {
        _netMovement->Approached -= Bind(this, &AquariumCleaningAudioController::PlaySand);
        _netMovement->Thrown -= Bind(this, &AquariumCleaningAudioController::TrashThrown);
    }
    if (_snailMovement) {
        _snailMovement->Starting -= Bind(this, &AquariumCleaningAudioController::PlaySnailMovement);
        _snailMovement->Finished -= Bind(this, &AquariumCleaningAudioController::SnailArrived);
        _snailMovement->Killed -= Bind(this, &AquariumCleaningAudioController::SnailCalledOff);
    }
    if (_controllerMask) _controllerMask->OnComplete -= Bind(this, &AquariumCleaningAudioController::GlassCleaned);
    for (const auto& fade : _duckweedSpriteRendererFadeAnimations) {
        if (fade) fade->Completed -= Bind(this, &AquariumCleaningAudioController::TaskDone);
    }
}

// Cuts off the opening line if it is still being spoken, so that the two voices do not overlap.
// The handler then unbinds itself, and opening the sponge category again stays silent until the
// next `OnEnable`.
void AquariumCleaningAudioController::SpeakAboutSponge() {
    AudioController::StopSound(_startSpeakerAudioClipName);
    AudioController::PlayVoice(_spongeSpeakerAudioClipName);
    _aquariumCleaningPurchasableItemPanel->SpongePanelSelected -=
        Bind(this, &AquariumCleaningAudioController::SpeakAboutSponge);
}

// The loop runs on until `StopSponge`, which is why both the drag and the drop of a sponge are
// bound.
void AquariumCleaningAudioController::PlaySponge(PurchasableItem&) {
    AudioController::PlaySound(_spongeAudioClipName, StreamGroup::FX, 1, /*loop=*/true);
}

void AquariumCleaningAudioController::StopSponge() {
    AudioController::StopSound(_spongeAudioClipName);
}

void AquariumCleaningAudioController::PlayDisgust(PurchasableItem&) {
    AudioController::PlaySound(Random::Pick(_disgustAudioClipNames), StreamGroup::FX, _disgustVolume);
}

void AquariumCleaningAudioController::PlaySand() {
    AudioController::PlaySound(_sandAudioClipName, StreamGroup::FX, _sandVolume);
}

// Counts the trash when it is thrown out, not when it is tapped or reached.
void AquariumCleaningAudioController::TrashThrown() {
    AudioController::PlaySound(_throwOutAudioClipName, StreamGroup::FX, _throwOutVolume);
    TaskDone();
}

void AquariumCleaningAudioController::PlaySnailMovement() {
    AudioController::PlaySound(_snailMovementAudioClipName, StreamGroup::FX, _snailMovementVolume, /*loop=*/true);
}

// Only the sounds change here. The duckweed is counted later, when its fade reports `Completed`.
void AquariumCleaningAudioController::SnailArrived() {
    AudioController::StopSound(_snailMovementAudioClipName);
    AudioController::PlaySound(_snailEatingAudioClipName);
}

// Stops both sounds, as the snail may be called off while it crawls or while it eats.
void AquariumCleaningAudioController::SnailCalledOff() {
    AudioController::StopSound(_snailMovementAudioClipName);
    AudioController::StopSound(_snailEatingAudioClipName);
}

void AquariumCleaningAudioController::GlassCleaned() {
    // The masks report again if a clean patch is wiped once more; the glass is still one task.
    if (_isGlassClean) return;
    // Set before `TaskDone`, so the glass takes one off the count however often the masks report.
    _isGlassClean = true;
    AudioController::PlaySound(Random::Pick(_magicStarAudioClipNames));
    TaskDone();
}

void AquariumCleaningAudioController::TaskDone() {
    // With six tasks, calls one to five leave 5 to 1 and return; the sixth reaches 0 and starts
    // the ending. A further call would give -1 and return as well, so the ending starts once per
    // `Wake`.
    if (--_taskNumber != 0) return;
    AudioController::Play({_penultimateSpeakerAudioClipName, _finalSpeakerAudioClipName})
        .OnComplete(Bind(this, &AquariumCleaningAudioController::Leave))
        .Start();
}

// Runs when the closing clips complete, not with the last task, so the child can still use the
// scene while they play. The skip button is optional; the scene button is needed unless a level is
// already loading.
void AquariumCleaningAudioController::Leave() {
    if (_skipButton) _skipButton->IncreaseEmotionBarFillAmount();
    // The child may be on the way home already.
    if (!SceneLoader::IsLoadingLevel()) _goToSceneButton->Click();
}

}  // namespace nursery::aquarium
