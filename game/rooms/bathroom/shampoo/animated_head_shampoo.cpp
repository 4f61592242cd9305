/*
 * Drives the shampoo's skeleton through three clips, pouring, lathering and rinsing, by its time
 * scale: above zero while the child acts, zero in between. Show comes first and freezes the
 * pouring clip; each Pour lets it run for a while, StartFoamMaking opens the collider to fingers,
 * and the end of the lather clip raises OnFoamIsMade. After that StartWash, Wash and EndWash serve
 * the rinsing, which ends with OnFoamWashed. Flags make each stage begin once per Show.
 */
#include "game/rooms/bathroom/shampoo/animated_head_shampoo.h"

#include <utility>

#include "engine/core/clock.h"
#include "framework/core/lists/random_list.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/rooms/bathroom/washing/wash_gauge.h"
#include "game/state/record/progress.h"

namespace nursery::bathroom {
namespace {

constexpr float kRubbingSpeed = 0.5f;
constexpr float kRinsingSpeed = 0.35f;
constexpr float kHairdoDelay = 0.5f;

/// Never the same twice in a row, also from one bath to the next.
std::string NextHairdo() {
    static RandomList<int> _randomizedFoamForms{1, 2, 3, 4};
    return "hair" + std::to_string(_randomizedFoamForms.Get());
}

}  // namespace

void AnimatedHeadShampoo::Initialize(BaseMiniGamePerson& washedPerson) {
    _washedPerson = washedPerson;
    _collider = Get<Collider2D>();
    _shampooAnimation = Get<Skeleton>();
    _isTutorialShown = false;
}

void AnimatedHeadShampoo::Show() {
    // Closed to fingers until StartFoamMaking, so that nobody rubs while the bottle still pours.
    _collider->SetEnabled(false);
    _washingTime = 0;
    _rubbingFingers = 0;
    _faomMakinIsStarted = _isFoamMade = _isWashingStarted = _isAlreadyWashed = false;
    SetShampooAnimation("6_Shampoo", false);
    // The clip is set but stands still; Pour lets it run.
    SetShampooTimeScale(0);
    object().SetActive(true);
}

void AnimatedHeadShampoo::Pour(float seconds) {
    SetShampooTimeScale(1);
    Invoke(&AnimatedHeadShampoo::StopPouring, seconds);
}

void AnimatedHeadShampoo::StopPouring() {
    // A quick child is rubbing before the last drop has landed.
    if (!_faomMakinIsStarted) SetShampooTimeScale(0);
}

void AnimatedHeadShampoo::StartFoamMaking() {
    _collider->SetEnabled(true);
    AudioController::PlaySound({"tg-22", "tg-23"}, StreamGroup::VOICE);
    OfferHint();
}

void AnimatedHeadShampoo::OnPointerDown(const PointerEvent&) {
    if (_isFoamMade) return;
    ++_rubbingFingers;
    HideHint();
    // The first touch starts the lather; later ones just set it running again from where it
    // stopped.
    if (!std::exchange(_faomMakinIsStarted, true)) BeginLather();
    SetShampooTimeScale(kRubbingSpeed);
}

void AnimatedHeadShampoo::OnPointerUp(const PointerEvent&) {
    // Fingers are counted: with two down, lifting one leaves 1 and the foam goes on growing. It
    // stops when the last is lifted.
    if (_isFoamMade || --_rubbingFingers > 0) return;
    SetShampooTimeScale(0);
    OfferHint();
}

void AnimatedHeadShampoo::BeginLather() {
    SetShampooAnimation("6_ShampooFoam", false);
    Invoke(&AnimatedHeadShampoo::RaiseHairdo, kHairdoDelay);
    // Heard from here on, not earlier, so that the end of the pouring clip can't pass for finished
    // foam.
    _shampooAnimation->OnClipCompleted += Bind(this, &AnimatedHeadShampoo::OnFoamIsComplete);
}

void AnimatedHeadShampoo::RaiseHairdo() {
    _shampooAnimation->SetAttachment("Hair", NextHairdo());
}

void AnimatedHeadShampoo::OnFoamIsComplete() {
    // The rinsing clip plays on the same skeleton, and its end must not count as foam.
    StopListening();
    HideHint();
    if (!std::exchange(_isFoamMade, true)) OnFoamIsMade.Raise();
}

void AnimatedHeadShampoo::StopListening() {
    // Asked of the object, not of the field, which is empty until Initialize.
    Get<Skeleton>().OnClipCompleted -= Bind(this, &AnimatedHeadShampoo::OnFoamIsComplete);
}

void AnimatedHeadShampoo::OfferHint() {
    const auto show = [this] {
        _makeFoamTutorial->SetActive(true);
        _isTutorialShown = true;
    };
    if (Hints::AreOn()) Hints::Schedule(kRubHint, Bind(this, show));
}

void AnimatedHeadShampoo::HideHint() {
    Hints::Cancel(kRubHint, _makeFoamTutorial);
    // The tutorial counts as done only if the hand has really been shown.
    if (std::exchange(_isTutorialShown, false)) Progress::tutorial().IsTutorialBathShapmoo = true;
}

void AnimatedHeadShampoo::StartWash() {
    // The clips start once; when the shower comes back after a pause, the rinse resumes where it
    // stopped.
    if (!std::exchange(_isWashingStarted, true)) {
        _washedPerson->AnimMollo().SetClip("6_ShampooWash", true);
        SetShampooAnimation("6_ShampooWash", false);
    }
    SetShampooTimeScale(kRinsingSpeed);
}

void AnimatedHeadShampoo::Wash() {
    _washingTime += Time::Delta();
    // This frame's share of the whole: with a target of 4 s, a frame of 0.02 s adds 0.005.
    WashGauge::Add(Time::Delta() / _targetWashingDuration);
    if (_washingTime < _targetWashingDuration || std::exchange(_isAlreadyWashed, true)) return;
    WashGauge::Hide();
    _washedPerson->AddAnim({"6_Happy", "6_Idle"}, true);
    OnFoamWashed.Raise();
}

}  // namespace nursery::bathroom
