/*
 * Spins the finished mobile faster with each tap, with its melody keeping pace, until the
 * indicator is full. `SetMobilSkin` must run before the selection, because it builds the clip
 * names that are played here. `BeginMinigameSelection` starts the clips at speed 0, and `Arm`
 * prepares the indicator and the melody shortly after. Taps then raise `step`, which decides when
 * the hint goes, when the filling starts and when the speed stops rising; the indicator calls
 * `EndGame`.
 */
#include "game/rooms/bedroom/mobile/mobil.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::bedroom {
namespace {

constexpr float kSelectionDelay = 1;
constexpr float kArmingDelay = 0.3f;
constexpr int kTapsToFill = 4;
constexpr int kTapsToFullSpeed = 5;
constexpr float kFillSecondsPerPercent = 0.5f;
constexpr float kMelodyVolume = 0.5f;
constexpr float kPraisePause = 0.2f;

}  // namespace

void Mobil::SetMobilSkin(const std::string& skinName) {
    _topAnimator->SetSkin(skinName);
    _topAnimator->SetToSetupPose();
    _topAnimator->ClearTracks();
    _topRotationAnimationName = skinName + _topRotateAnimSuffix;
    _topIdleAnimationName = skinName + _topIdleSuffix;
}

void Mobil::BeginMinigameSelection() {
    // Only the base class's part waits for this second. The rest of the setup goes ahead, and
    // `Arm` follows after 0.3 seconds.
    Tween::DelayedCall(kSelectionDelay, Bind(this, [this] { BaseMiniGame::BeginMinigameSelection(); }));
    object().SetActive(true);
    _music.MuteMusic();
    AudioController::PlayVoice("tg-52");
    OfferHint();
    step = 0;
    PlayRotationAnimation();
    SetMobilSpeed(0);
    Invoke(&Mobil::Arm, kArmingDelay);
}

void Mobil::Arm() {
    // The time grows with the step: a step of 20 would take 10 seconds to fill.
    Vivacity().Init(VivacityStep() * kFillSecondsPerPercent, VivacityStep(), false, Bind(this, &Mobil::EndGame));
    _music.Start(kMelodyVolume);
}

void Mobil::PlayRotationAnimation() {
    _topAnimator->SetClip(_topRotationAnimationName, true);
    _toysAnimator->SetTrigger(kToysRotation);
}

// Both animators and the melody get the same speed, so they stay together; `speedAnim` keeps it
// for the next tap to add to.
void Mobil::SetMobilSpeed(float speed) {
    speedAnim = _topAnimator->timeScale = _toysAnimator->speed = speed;
    _music.SetSpeed(speed);
}

bool Mobil::IsTakingTouches() const {
    return Vivacity().IsContinue && step < kTapsToFullSpeed;
}

void Mobil::OnPointerDown(const PointerEvent&) {
    // Looser than `IsTakingTouches`, which is already false at 5 taps. A sixth press that still
    // arrives is counted but adds no speed.
    if (step > kTapsToFullSpeed) return;
    const bool isFirstTap = step == 0;
    RotateMobil();
    if (isFirstTap) return;  // The hand stays, to show that one tap is not enough.
    if (BedroomController::instance) BedroomController::instance->_wishCloud->HideCloud();
    Hints::Cancel(kMobileHint, _tapTutorial);
    // Taps two and three bring the hand back after the cancel; from the fourth on it stays away,
    // as the indicator is then filling by itself.
    if (step < kTapsToFill) OfferHint();
}

void Mobil::RotateMobil() {
    if (!Vivacity().IsContinue) return;
    // `step` rises only while the indicator can still go on, so presses outside that time leave
    // the count, the speed and the baby as they were.
    if (++step == 1) {
        _minigamePerson->AddAnim("1_MusicWave", true, true);
        AudioController::PlaySound(soundSay, StreamGroup::VOICE, kPraisePause);
    }
    if (step == kTapsToFill) Vivacity().Move(true);
    // The speed after n taps is n times `speedStep`, up to 5 times. The fourth tap sets the
    // indicator moving, and the fifth only quickens the mobile.
    if (step <= kTapsToFullSpeed) SetMobilSpeed(speedAnim + speedStep);
}

void Mobil::EndGame() {
    ParticlesSystem::instance->StartParticle(ParticleName::Mobil, "Hearts", {}, true);
    ReportFinished();
    _minigamePerson->AddAnim(_currentDayTime == Season::Night ? _dayFinishAnimation : _nightFinishAnimation, true);
    _topAnimator->SetClip(_topIdleAnimationName, true);
    object().SetActive(false);
}

void Mobil::OfferHint() const {
    if (Hints::AreOn()) Hints::Show(kMobileHint, _tapTutorial);
}

}  // namespace nursery::bedroom
