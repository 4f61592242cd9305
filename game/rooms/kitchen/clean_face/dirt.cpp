/*
 * Fades a patch of dirt while it is wiped and reports once when it is gone. Show() has to come
 * first, because it fetches the sprite that the washing steps read. Each Wash() takes some opacity
 * away and adds the same amount to the kitchen's gauge. Wash() and EndWash() can both finish the
 * job, through EndCleanProcess().
 */
#include "game/rooms/kitchen/clean_face/dirt.h"

#include "engine/core/clock.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_controller.h"

namespace nursery::kitchen {
namespace {

constexpr char kWipeSound[] = "CleenFace";
constexpr float kWipeVolume = 0.5f;
constexpr float kCleanEnough = 0.5f;

}  // namespace

void ShowWipingProgress(bool isShown) {
    const auto kitchen = KitchenController::Instance;
    if (!kitchen) return;
    kitchen->indicProgressMinigame->SetActive(isShown);
    kitchen->indicProgressMinigameMain->SetActive(!isShown);
}

void Dirt::Show() {
    _dirtSR = Get<SpriteRenderer>();
    _dirtSR->color = kWhite;
    Get<Collider2D>().SetEnabled(true);
    object().SetActive(true);
}

void Dirt::StartWash() {
    AudioController::PlaySound(kWipeSound, StreamGroup::FX, kWipeVolume, true);
}

void Dirt::Wash() {
    if (_dirtSR->color.a <= 0) {
        EndCleanProcess();
        return;
    }
    // With `step` at 0.34 the alpha falls by 0.68 a second, so opaque dirt takes about 1.5
    // seconds.
    const float wiped = step * Time::Delta() * 2;
    _dirtSR->SetAlpha(Clamp01(_dirtSR->color.a - wiped));
    if (const auto kitchen = KitchenController::Instance) {
        auto& progress = kitchen->indicProgressMinigame->Get<Slider>();
        progress.SetValue(progress.Value() + wiped);
    }
}

void Dirt::EndWash() {
    AudioController::StopSound(kWipeSound);
    if (_dirtSR->color.a <= kCleanEnough) EndCleanProcess();
}

void Dirt::EndCleanProcess() {
    // Later calls stop here, so the event is raised once; Show() does not reset the flag.
    if (std::exchange(_isEndWash, true)) return;
    ShowWipingProgress(false);
    AudioController::StopSound(kWipeSound);
    OnDirtCleaned.Raise();
    Hide();
}

}  // namespace nursery::kitchen
