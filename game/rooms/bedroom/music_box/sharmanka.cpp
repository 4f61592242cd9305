/*
 * Plays the music box's turn from the prompt to the baby's reaction. Showing the box starts a
 * routine that resets it, starts the melody and sets up the shared indicator with `EndGame` as its
 * callback. Taps raise `speedAnim`, which drives both the animation and the melody, and once it is
 * high enough they set the indicator moving. `EndGame` then plays the reaction, hides the box and
 * reports the turn finished a little later.
 */
#include "game/rooms/bedroom/music_box/sharmanka.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::bedroom {
namespace {

constexpr int kTapsToFullSpeed = 5;
// Lies between the fourth and the fifth tap at the default `speedStep`, so rounding in the summed
// speed cannot shift the tap that reaches it.
constexpr float kPlayingSpeed = 0.9f;
constexpr float kFillSeconds = 8;
constexpr float kReactionSeconds = 3;
constexpr float kPraisePause = 0.2f;

}  // namespace

void Sharmanka::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _gameMode = Progress::game().typeGame;
}

void Sharmanka::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isGameSelected = false;
    Invoke(&Sharmanka::ShowMinigame, AudioController::PlayVoice("tg-1").TimeLeft());
}

void Sharmanka::BeginAndShow() {
    // Calls the base's version, not this class's own, which would play the voice line and book a
    // second `ShowMinigame`.
    BaseMiniGame::BeginMinigameSelection();
    _isGameSelected = false;
    ShowMinigame();
}

void Sharmanka::ShowMinigame() {
    BedroomTutorials::Hide("BtnTopSharmanka");
    // The flag is touched only after `AcceptShow` agrees, so a refused call does not use up the
    // turn's one showing.
    if (!AcceptShow() || std::exchange(_isGameSelected, true)) return;
    OnMinigameShown.Raise(*this);
    object().SetActive(true);
    StartRoutine(StartGame());
}

Routine Sharmanka::StartGame() {
    step = 0;
    speedAnim = 0;
    co_await NextFrame();
    co_await NextFrame();
    animSharmanka->SetToSetupPose();
    Rest();
    _music.MuteMusic();
    _music.Start(1);

    co_await NextFrame();
    co_await NextFrame();
    if (!IsFreePlay()) AudioController::Play("tg-15").LikeVoice().AllowDuplicate(false).Start();
    OfferHint();

    co_await NextFrame();
    co_await NextFrame();
    // Comes last, when the box is already at rest with its counters at zero, because this hands
    // over the callback that ends the turn.
    Vivacity().Init(kFillSeconds, VivacityStep(), false, Bind(this, &Sharmanka::EndGame));
}

bool Sharmanka::IsTakingTouches() const {
    return Vivacity().IsContinue && step < kTapsToFullSpeed;
}

void Sharmanka::OnPointerDown(const PointerEvent&) {
    if (step > kTapsToFullSpeed) return;
    Hints::Cancel(kMusicBoxHint, Tutorial);
    RotateSharmanka();
    if (speedAnim < kPlayingSpeed) OfferHint();  // For a child who stops cranking too early.
}

void Sharmanka::RotateSharmanka() {
    if (!Vivacity().IsContinue) return;
    // The praise, the playing clip and the baby's reaction belong to the first tap alone; starting
    // them again would restart the clip at each tap.
    if (++step == 1) BeginPlaying();
    // With a `speedStep` of 0.2 the speed goes 0.2, 0.4, 0.6, 0.8 and 1.0, then stays there
    // however often the box is tapped.
    if (step <= kTapsToFullSpeed) {
        speedAnim += speedStep;
        animSharmanka->timeScale = speedAnim;
        _music.SetSpeed(speedAnim);
    }
    if (speedAnim >= kPlayingSpeed) Vivacity().Move(true);
}

void Sharmanka::BeginPlaying() {
    if (!IsFreePlay()) AudioController::PlaySound(soundSay, StreamGroup::FX, kPraisePause);
    animSharmanka->SetClip("Play", true);
    _minigamePerson->AddAnim(IsNight() ? "1_MusicSing" : "1_MusicListen", true, true);
}

// Free play reports the end too, and the baby reacts there as well: the room's queue of minigames goes on only when
// one reports, and a baby left singing to a box that has stopped would look broken.
void Sharmanka::EndGame() {
    if (IsFreePlay()) Vivacity().StopIndicator();
    _minigamePerson->AddAnim(
        IsNight() ? Repeated({"1_Laugh", "1_Idle"}, 3) : Clips{"1_Yawn", "1_GoSleep", "1_Wakeup", "1_Idle"}, true);
    // Waits three seconds so that the baby's reaction is seen before the room moves on.
    Invoke([this] { ReportFinished(); }, kReactionSeconds);
    ParticlesSystem::instance->StartParticle(ParticleName::Sharmanka, "", {"Hearts", "Stars"}, true);
    Rest();
    // Hiding the box also stops the melody, through `OnDisable`.
    object().SetActive(false);
}

void Sharmanka::OfferHint() const {
    if (Hints::AreOn()) Hints::Show(kMusicBoxHint, Tutorial);
}

void Sharmanka::Rest() const {
    // Cranking leaves its own speed in `timeScale`, and the idle clip should run at the normal
    // one.
    animSharmanka->timeScale = 1;
    animSharmanka->SetClip("Idle", true);
}

}  // namespace nursery::bedroom
