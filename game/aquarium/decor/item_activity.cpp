/*
 * Drives the effects that accompany a placed decoration. The base class connects three events to
 * three virtual methods while it is enabled: the pulse's Completed to Play, the item's Restored to
 * Restart, and each icon's Dragging to Stop. The bubbles record the placed item in Play, and both
 * the choice of streams and the later Stop rely on that record. The sounds need no such record and
 * stop on any icon.
 */
#include "game/aquarium/decor/item_activity.h"

#include "engine/core/random.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::aquarium {
namespace {

bool IsLyingJug(ItemType type) {
    return type == ItemType::Jug4 || type == ItemType::Jug5;
}

}  // namespace

void AquariumItemActivity::FirstFrame() {
    // With no pulse there is no Completed event to wait for, so the first Play is queued here
    // instead.
    if (!_itemScaleAnimation) NextFrameCall::Add(Bind(this, &AquariumItemActivity::Play));
}

void AquariumItemActivity::OnEnable() {
    if (_itemScaleAnimation) _itemScaleAnimation->Completed += Bind(this, &AquariumItemActivity::Play);
    if (_restorableItem) _restorableItem->Restored += Bind(this, &AquariumItemActivity::Restart);
    for (const Ref<PurchasableItem>& icon : _purchasableItems)
        icon->Dragging += Bind(this, &AquariumItemActivity::Stop);
}

void AquariumItemActivity::OnDisable() {
    if (_itemScaleAnimation) _itemScaleAnimation->Completed -= Bind(this, &AquariumItemActivity::Play);
    if (_restorableItem) _restorableItem->Restored -= Bind(this, &AquariumItemActivity::Restart);
    for (const Ref<PurchasableItem>& icon : _purchasableItems) {
        // An icon may already be gone when the scene is taken down, hence a check that OnEnable
        // does without.
        if (icon) icon->Dragging -= Bind(this, &AquariumItemActivity::Stop);
    }
}

bool AquariumItemActivity::IsKeptBy(const PurchasableItem& pressed) const {
    // Compares the icon object itself, not its type.
    return !CurrentPurchasableItem || CurrentPurchasableItem.get() == &pressed;
}

void BubblesParticleSystem::Play() {
    // The item must be stored before the streams are chosen, because GetCurrentParticleSystem
    // reads it. With nothing placed, no stream starts.
    CurrentPurchasableItem = _restorableItem ? _restorableItem->CurrentPurchasableItem : nullptr;
    if (CurrentPurchasableItem) PlayParticleSystem(GetCurrentParticleSystem());
}

void BubblesParticleSystem::Stop(PurchasableItem& pressed) {
    // The record still names the old item here. With Grotto1 bubbling, a press on Grotto3 clears
    // the cave's streams; the Play after the new placing then records Grotto3 and starts the
    // castle's.
    if (!IsKeptBy(pressed)) StopParticleSystem(GetCurrentParticleSystem());
}

void BubblesParticleSystem::PlayParticleSystem(const ParticleSystems& systems) {
    for (const Ref<ParticleSystem>& system : systems) system->Play();
}

void BubblesParticleSystem::StopParticleSystem(const ParticleSystems& systems) {
    for (const Ref<ParticleSystem>& system : systems) system->StopAndClear();
}

void BubblesParticleSystem::SetParticleSystemStartDelay(const ParticleSystems& systems, float delay) {
    for (const Ref<ParticleSystem>& system : systems) system->settings.startDelay = delay;
}

void BubblesParticleSystemInGrotto::Wake() {
    // Both sets get the delay up front, as either may be the one that a later Play picks.
    SetParticleSystemStartDelay(_bubblesParticleSystemsInGrotto, _startDelay);
    SetParticleSystemStartDelay(_bubblesParticleSystemsInCastle, _startDelay);
}

ParticleSystems BubblesParticleSystemInGrotto::GetCurrentParticleSystem() const {
    const bool isCave = CurrentPurchasableItem && CurrentPurchasableItem->PurchasableItemType() == ItemType::Grotto1;
    // Grotto1 alone is the cave; the other grottoes, and also no item at all, give the castle set.
    return isCave ? _bubblesParticleSystemsInGrotto : _bubblesParticleSystemsInCastle;
}

void BubblesParticleSystemInJug::Wake() {
    SetParticleSystemStartDelay(_bubblesParticleSystemsInLyingJug, _startDelay);
    SetParticleSystemStartDelay(_bubblesParticleSystemsInJug, _startDelay);
}

ParticleSystems BubblesParticleSystemInJug::GetCurrentParticleSystem() const {
    const bool isLying = CurrentPurchasableItem && IsLyingJug(CurrentPurchasableItem->PurchasableItemType());
    // Jug4 and Jug5 take the lying set; Jug1 to Jug3, or no item, take the upright one.
    return isLying ? _bubblesParticleSystemsInLyingJug : _bubblesParticleSystemsInJug;
}

void BubblesAudioController::Play() {
    AudioController::PlaySound(_bubblesAudioClipName, StreamGroup::FX, 1, true)
        .FadeVolume(_defaultVolume, _fadeVolumeDuration);
}

void BubblesAudioController::Restart() {
    AudioController::PlaySound(_bubblesAudioClipName, StreamGroup::FX, _defaultVolume, true);
}

void BubblesAudioController::Stop(PurchasableItem&) {
    // Unlike the streams, the sound stops even for the icon of the item shown; Restart brings it
    // back if that drag fails.
    AudioController::StopSound(_bubblesAudioClipName);
}

void PickupStarAudioController::Play() {
    if (_magicStarAudioClipNames.empty()) return;
    // The pick is remembered so that Stop can end the very clip that was started.
    _currentMagicStarAudioClipName = Random::Pick(_magicStarAudioClipNames);
    AudioController::PlaySound(_currentMagicStarAudioClipName);
}

void PickupStarAudioController::Stop(PurchasableItem&) {
    if (!_currentMagicStarAudioClipName.empty()) AudioController::StopSound(_currentMagicStarAudioClipName);
}

}  // namespace nursery::aquarium
