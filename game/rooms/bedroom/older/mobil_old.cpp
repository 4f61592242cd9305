/*
 * Turns taps into the speed of the mobile, and a full indicator into the end of the game. Show
 * stores the names and activates the object; OnEnable then resets the counters and, 0.3 seconds
 * later, Arm readies the indicator. A release goes to RotateMobil, which raises speedAnim for
 * SetSpeed to pass to the top, the toys and the sound. EndGame hides the object, and OnDisable
 * puts the mobile back to idle.
 */
#include "game/rooms/bedroom/older/mobil_old.h"

#include <charconv>

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/mobile/mobil.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/hints/hints.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr int kTapHint = 23;
constexpr float kArmingSeconds = 0.3f;
constexpr float kIdleAgainSeconds = 0.01f;
constexpr float kFillSeconds = 10;
constexpr float kFillPercent = 20;
constexpr int kTapsToFill = 4;
constexpr float kMelodyVolume = 0.5f;
constexpr float kPraisePause = 0.2f;
constexpr float kRestSeconds = 2;

// Orders that put the two toys on the far side of the turning centre behind the other two.
constexpr int kBehind = 100;
constexpr int kInFront = 110;

bool IsFreePlay() {
    return BedroomView::instance->IsFreePlay();
}

/// "toy3" is the third of them, from 0; -1 for a name that is no number.
int ToyOf(const std::string& name) {
    // The whole name must be a number: "9" gives 8, while "9a" or a number too large for int gives
    // -1. from_chars reports such input without throwing.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number - 1 : -1;
}

}  // namespace

const std::string& MobilOld::NameBottomSkin(int place) const {
    const std::array<const std::string*, kToys> names{&NameBottomSkin1, &NameBottomSkin2, &NameBottomSkin3,
                                                      &NameBottomSkin4};
    return *names.at(static_cast<std::size_t>(place));
}

MobilHangingToy& MobilOld::HangingToy(int place) const {
    const std::array<MobilHangingToy*, kToys> toys{AnimMobilBottom1.get(), AnimMobilBottom2.get(),
                                                   AnimMobilBottom3.get(), AnimMobilBottom4.get()};
    return *toys.at(static_cast<std::size_t>(place));
}

void MobilOld::Show(const std::string& topAnim, const std::string& topSkin, const std::string& toy1,
                    const std::string& toy2, const std::string& toy3, const std::string& toy4) {
    if (IsFreePlay()) StartAnim(false);
    // The names are set before the object is activated, since OnEnable dresses the mobile from
    // them.
    NameTopAnim = topAnim;
    NameTopSkin = topSkin;
    NameBottomSkin1 = toy1;
    NameBottomSkin2 = toy2;
    NameBottomSkin3 = toy3;
    NameBottomSkin4 = toy4;
    sound.MuteMusic();
    object().SetActive(true);
    BedroomView::instance->RandomGameA.EndGameAction = Bind(this, &MobilOld::EndGame);
}

void MobilOld::OnEnable() {
    if (!IsFreePlay()) AudioController::PlayVoice("tg-52");
    if (Hints::AreOn()) Hints::Show(kTapHint, Tutorial);
    one_z = false;
    // Reset ahead of StartAnim, which ends by passing speedAnim on.
    speedAnim = 0;
    step = 0;
    StartAnim(false);
    if (IsFreePlay()) Invoke([this] { StartAnim(false); }, kIdleAgainSeconds);
    Invoke(&MobilOld::Arm, kArmingSeconds);
}

void MobilOld::Arm() {
    // EndGame goes in as the indicator's callback, which is how a full indicator ends the game.
    Vivacity().Init(kFillSeconds, kFillPercent, false, Bind(this, &MobilOld::EndGame));
    sound.SetSpeed(speedAnim);
}

void MobilOld::OnDisable() {
    sound.Stop();
    toysAnimator->SetTrigger(Mobil::kToysIdle);
    AnimMobilTop->SetClip("Mobile1_Idle", true);
    StartAnim(false);
}

void MobilOld::ToStart() {
    toysAnimator->SetTrigger(Mobil::kToysIdle);
    for (const ItemMobil& toy : listObj) toy.tran->SetLocalRotation(0);
}

void MobilOld::StartAnim(bool play) {
    AnimMobilTop->SetToSetupPose();
    AnimMobilTop->ClearTracks();
    // The names go crosswise: NameTopSkin picks the clip and NameTopAnim the skin. With "3" in
    // both, a spin plays "Mobile3_Round" in the skin "Mobile3".
    AnimMobilTop->SetClip("Mobile" + NameTopSkin + (play ? "_Round" : "_Idle"), true);
    AnimMobilTop->SetSkin("Mobile" + NameTopAnim);
    for (int toy = 0; toy < kToys; ++toy) {
        const int skin = ToyOf(NameBottomSkin(toy));
        // A number without a matching toy leaves that place dressed as it was.
        if (skin >= 0 && skin < std::ssize(toySkins)) HangingToy(toy).SetSkin(toySkins[skin].InstrumentSkin());
    }
    toysAnimator->SetTrigger(play ? Mobil::kToysRotation : Mobil::kToysIdle);
    if (!play) ToStart();
    SetSpeed();
}

void MobilOld::SetSpeed() const {
    AnimMobilTop->timeScale = speedAnim;
    toysAnimator->speed = speedAnim;
    sound.SetSpeed(speedAnim);
}

void MobilOld::OnPointerDown(const PointerEvent& event) {
    if (step > kFullSpeedTaps) return;
    firstPressPos = event.position;
    if (!std::exchange(isFirstClick, true)) sound.Start(kMelodyVolume);
}

void MobilOld::OnPointerUp(const PointerEvent& event) {
    // At a count of 5 a sixth tap still gets in; RotateMobil counts it but returns before the
    // speed rises, and from then on touches are refused.
    if (step > kFullSpeedTaps) return;
    secondPressPos = event.position;
    RotateMobil();
}

void MobilOld::RotateMobil() {
    if (!Vivacity().IsContinue) return;
    Hints::Cancel(kTapHint, Tutorial);
    const bool isFirstTurn = ++step == 1;
    if (isFirstTurn && !IsFreePlay()) AudioController::PlaySound(soundSay, StreamGroup::VOICE, kPraisePause);
    // Started once per showing, because StartAnim goes back to the setup pose and would make the
    // spin jump at each tap.
    if (!std::exchange(one_z, true)) StartAnim(true);
    if (step == kTapsToFill) Vivacity().Move(true);
    if (step > kFullSpeedTaps) return;
    // With the default step of 0.2, five taps give 0.2, 0.4, 0.6, 0.8 and 1.0.
    speedAnim += speedStep;
    SetSpeed();
    if (isFirstTurn) BedroomView::Baby().SetAnim("1_MusicWave");
}

void MobilOld::FixedUpdate() {
    vecCenter = {0, 0, Center->LocalRotation()};
    // A turn of -30 becomes 330, in the last quarter, where toys 0 and 1 go behind and toys 2 and
    // 3 in front. The comparisons are strict, so at exactly 0, 90, 180 or 270 the orders stay as
    // they were.
    float z = vecCenter.z;
    while (z < 0) z += 360;
    const auto order = [this](int a, int b, int c, int d) {
        const int orders[]{a, b, c, d};
        for (int toy = 0; toy < kToys; ++toy) listObj[toy].ren->sortingOrder = orders[toy];
    };
    if (z > 270 && z < 360) order(kBehind, kBehind, kInFront, kInFront);
    if (z > 0 && z < 90) order(kInFront, kBehind, kBehind, kInFront);
    if (z > 90 && z < 180) order(kInFront, kInFront, kBehind, kBehind);
    if (z > 180 && z < 270) order(kBehind, kInFront, kInFront, kBehind);
}

void MobilOld::EndGame() {
    ParticlesSystem::instance->StartParticle(ParticleName::Mobil, "", {"Hearts", "Stars"}, true);
    BedroomView& view = *BedroomView::instance;
    if (IsFreePlay()) {
        Vivacity().StopIndicator();
        // Cleared first, so EndMiniGame cannot come back into EndGame through it.
        view.RandomGameA.EndGameAction = nullptr;
        StartAnim(false);
        view.RandomGameA.EndMiniGame(kRestSeconds);
        view.SetMolloAnimInRandomGame();
    } else {
        view.CampaignNextStep();
        // The season is read after the step has moved on, so the animation follows any change the
        // step makes to it.
        if (view.season == Season::Day) {
            BedroomView::Baby().NextTypeAnim(MolloStan::AfterMobil);
        } else {
            BedroomView::Baby().SetAnimAfterMobilDay();
        }
    }
    object().SetActive(false);
}

}  // namespace nursery::bedroom
