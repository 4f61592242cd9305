/*
 * Turns taps into dollops of shampoo. Show opens the bottle for taps and offers a hint; a tap
 * squeezes it and locks it, and two timers finish the job, one landing the dollop on the head, the
 * other unlocking the bottle. The landing that reaches the target count hides the bottle and
 * starts the rubbing.
 */
#include "game/rooms/bathroom/shampoo/shampoo_bottle.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"

namespace nursery::bathroom {
namespace {

constexpr float kFirstHintDelay = 1;
constexpr float kDripSeconds = 0.4f;
// Longer than the drip takes, so that a dollop lands before the next tap is taken.
constexpr float kSqueezeSeconds = 0.8f;
/// The length of the clip that all the squeezes share.
constexpr float kPouringSeconds = 1;

}  // namespace

void ShampooBottle::Show() {
    _allowNextClick = true;
    _clicksCount = 0;
    object().SetActive(true);
    StartRoutine(OfferFirstHint());
}

Routine ShampooBottle::OfferFirstHint() {
    co_await NextFrame();
    const auto show = [this] {
        _tapOnBottleTutorial->SetActive(true);
        AudioController::PlaySound("tg-21", StreamGroup::VOICE);
    };
    if (Hints::AreOn()) Hints::Schedule(kBottleHint, Bind(this, show), kFirstHintDelay);
}

void ShampooBottle::OnPointerDown(const PointerEvent&) {
    if (Hints::AreOn()) {
        Hints::Cancel(kBottleHint, _tapOnBottleTutorial);
        Hints::Show(kBottleHint, _tapOnBottleTutorial);
    }
    if (_allowNextClick) Squeeze();
}

void ShampooBottle::Squeeze() {
    _allowNextClick = false;
    ++_clicksCount;
    AudioController::PlaySound("tube");
    _shampooParticle->SetActive(true);
    // A baby still in this clip is left alone, so that quick taps don't start it over.
    if (_washedPerson->NameCurrentAnim() != "6_Shampoo") _washedPerson->AddAnim({"6_Shampoo", "6_Idle"}, true);
    _bottleAnimation->SetClips({"ShampooClick", "ShampooIdle"}, true);
    Invoke(&ShampooBottle::LandOnHead, kDripSeconds);
    Invoke(&ShampooBottle::AllowNextClick, kSqueezeSeconds);
}

void ShampooBottle::LandOnHead() {
    // The clip is shared out evenly: with 4 taps each runs 1 / 4 = 0.25 s of it, and the fourth
    // brings it to its end.
    _shampooOnHead->Pour(kPouringSeconds / static_cast<float>(_targetClicksCount));
    if (_clicksCount < _targetClicksCount) return;
    Hide();
    _shampooOnHead->StartFoamMaking();
}

void ShampooBottle::AllowNextClick() {
    _shampooParticle->SetActive(false);
    _allowNextClick = true;
}

}  // namespace nursery::bathroom
