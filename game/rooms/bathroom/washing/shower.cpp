/*
 * Runs the water while the child drags the shower about, and passes its trigger contacts on to
 * whatever is washable. It does not judge when the washing is done: the minigame that began it
 * calls `EndGame`. `_isWashingEnd` is true outside a wash and keeps the shower from being taken.
 */
#include "game/rooms/bathroom/washing/shower.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/rooms/bathroom/washing/wash_gauge.h"
#include "game/state/minigames/washable.h"
#include "game/state/record/progress.h"

namespace nursery::bathroom {
namespace {

constexpr float kWaterVolume = 0.5f;
constexpr float kReturnSeconds = 0.5f;

}  // namespace

float Shower::Prompt() {
    return AudioController::PlayVoice("tg-49").TimeLeft();
}

void Shower::Show() {
    BathsRoomTutorials::Hide("BtnTopShower");
    WashGauge::ShowEmpty();
    OfferHint();
    OnForbidMinigameSelection.Raise();
    OnMinigameShown.Raise(*this);
    object().SetActive(true);
    StartRoutine(StartMinigame());
}

Routine Shower::StartMinigame() {
    co_await NextFrame();
    AudioController::Play("Dush").Group(StreamGroup::FX).Volume(kWaterVolume).Loop(true).AllowDuplicate(false).Start();
    // From here on the shower can be taken. Until then the flag refuses touches, also during the
    // frame waited for above.
    _isWashingEnd = false;
    Water->SetActive(true);
    if (!std::exchange(Progress::tutorial().IsShowerSound, true))
        AudioController::PlaySound("tg-51", StreamGroup::VOICE);
}

void Shower::OfferHint() {
    if (Hints::AreOn()) Hints::Show(kShowerHint, _tutorialShower);
}

void Shower::OnTaken() {
    Hints::Cancel(kShowerHint, _tutorialShower);
}

void Shower::FixedUpdate() {
    if (isDrag) FollowFinger();
}

void Shower::OnTriggerEnter(Collider2D& other) {
    // The lookup is by interface, so the shower needs to know nothing of foam in particular.
    // Colliders without an `IWashable` are passed over.
    if (auto* washable = other.Find<IWashable>()) washable->StartWash();
}

void Shower::OnTriggerStay(Collider2D& other) {
    // The rinsing time of a foam patch adds up through these calls. The one that finishes the last
    // patch leads through `BodyWashingMinigame` into `EndGame`, so the shower can be ended from
    // inside this call.
    if (auto* washable = other.Find<IWashable>()) washable->Wash();
}

void Shower::OnTriggerExit(Collider2D& other) {
    if (auto* washable = other.Find<IWashable>()) washable->EndWash();
}

void Shower::EndGame() {
    // The finger is often still down when the last patch goes. With the flag cleared, its later
    // lift is ignored, and so brings neither a jump to the start nor a new hint.
    isDrag = false;
    _isWashingEnd = true;
    Hints::Cancel(kShowerHint, _tutorialShower);
    ReportFinished();
    object().SetActive(false);
    Water->SetActive(false);
    // Glides back from wherever the washing ended, where letting go would jump.
    Tween::Move(transform(), StartPoz, kReturnSeconds);
    AudioController::StopSound("Dush");
}

}  // namespace nursery::bathroom
