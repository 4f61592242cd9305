/*
 * Runs a turn of the music box from the offer to the kick. ShowMinigame lets a turn begin once,
 * StartMinigame resets its state, taps reach RotateSharmanka, and Update counts the time until the
 * kick is due. BeginEnd, KickAway and Finish then follow one another by timed calls, and the last
 * reports the result. IsThrowTimer is up only while taps and the clock count.
 */
#include "game/rooms/gameroom/music_box/music_box_gameroom.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_controller.h"
#include "game/rooms/gameroom/gameroom_person.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/campaign/free_play.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::gameroom {
namespace {

constexpr float kShowPause = 0.5f;
constexpr int kSpeedingTaps = 5;
/// When the baby's foot meets the box in "4_BoxThrow".
constexpr float kKickSeconds = 2.1f;
constexpr float kFlightSeconds = 1;
/// Far to the right of the room's origin, out of every view.
constexpr Vec2 kKickedTo{18.15f, 3.75f};
constexpr float kKickSpin = 50;
constexpr float kSpinSeconds = 5;
constexpr int kSpinVibrato = 5;
constexpr float kSpinElasticity = 0.5f;
constexpr float kKickMoveSeconds = 0.75f;

}  // namespace

void MusicBoxGameroom::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    // The place belongs to the baby, so its person must carry a MusicBoxListenerPerson. It is
    // remembered because the kick moves the box.
    _restingPlace = miniGamePerson.Get<MusicBoxListenerPerson>().MusicBoxPosition().Position();
    transform().SetPosition(_restingPlace);
}

void MusicBoxGameroom::BeginMinigameSelection() {
    GameRoomTutorials::Offer("BtnTopSharmanka");
    BaseMiniGame::BeginMinigameSelection();
    // Lowers the flag of the last turn, without which ShowMinigame would return at once.
    ClearTurn();
    // Waits out the rest of the voice and a pause: with 2 seconds left to say, the box shows after
    // 2.5.
    Invoke(&MusicBoxGameroom::ShowMinigame, AudioController::PlayVoice("tg-1").TimeLeft() + kShowPause);
}

void MusicBoxGameroom::ShowMinigame() {
    // The flag is raised only if AcceptShow agrees, so a refused call does not use up the turn and
    // a later one can still show the box.
    if (!AcceptShow() || std::exchange(_isMinigameShown, true)) return;
    GameRoomTutorials::Hide("BtnTopSharmanka");
    GameRoomController::ShowGauge();
    OnMinigameShown.Raise(*this);
    object().SetActive(true);
    _minigamePerson->AddAnim({"4_BoxInterested", "4_Idle"}, true);
    StartRoutine(StartMinigame());
}

Routine MusicBoxGameroom::StartMinigame() {
    // A box kicked away in an earlier turn comes back to the baby.
    transform().SetPosition(_restingPlace);
    transform().SetLocalRotation(0);
    step = 0;
    isApplaused = false;
    timeToThrowLeft = 0;
    speedAnim = 0;
    GameWin = false;
    timeToThrow = kFirstThrowSeconds;
    IsThrowTimer = true;
    isPlayMusic = false;
    _music.MuteMusic();
    _music.Start(1);

    co_await NextFrame();
    co_await NextFrame();
    AudioController::Play("tg-15").LikeVoice().AllowDuplicate(false).Start();
    if (Hints::AreOn()) Hints::Show(kMusicBoxHint, _tutorial);
    _animSharmanka->SetClip("Play", true);
    // Not simply 0: taps count from before the two frames' wait, and one made during it has
    // already raised the speed.
    _animSharmanka->timeScale = speedAnim;
    _music.SetSpeed(speedAnim);
}

void MusicBoxGameroom::RotateSharmanka() {
    if (!IsThrowTimer) return;  // The kick has begun: a tap now must not start it again.
    isPlayMusic = true;
    Hints::Cancel(kMusicBoxHint, _tutorial);
    ++step;
    if (step == 1 && !IsFreePlay()) MyUtils::PlaySound("tg-59");
    // With the default step, five taps bring the speed to 5 x 0.2 = 1 and the time from 20 seconds
    // down to 10. The sixth tap brings the applause, and later ones change nothing more.
    if (step <= kSpeedingTaps) {
        if (step == kSpeedingTaps && !IsFreePlay()) MyUtils::PlaySound("tg-58");
        speedAnim += speedStep;
        timeToThrow -= kSecondsPerTap;
        _animSharmanka->timeScale = speedAnim;
        _music.SetSpeed(speedAnim);
        if (_minigamePerson->NameCurrentAnim() != "4_Happy") _minigamePerson->AddAnim({"4_Happy", "4_Idle"}, true);
    } else if (!std::exchange(isApplaused, true)) {
        _minigamePerson->AddAnim({"4_Applause", "4_MusicWave"}, true);
    }
}

void MusicBoxGameroom::Update() {
    if (!IsThrowTimer) return;
    timeToThrowLeft += Time::Delta();
    // The gauge starts to fill with the first tap. After one tap the time is 18, so a second adds
    // 1/16; after five it is 10, and a second adds 1/8.
    if (isPlayMusic && timeToThrow > timeToThrowLeft) {
        GameRoomController::FillGauge(Time::Delta() / (timeToThrow - kSecondsPerTap));
    }
    // A tap can make the kick due at once: 11 seconds in, the fifth tap cuts the time from 12 to
    // 10.
    if (timeToThrow > timeToThrowLeft) return;
    GameWin = true;
    GameRoomController::HideGauge();
    BeginEnd();
}

void MusicBoxGameroom::BeginEnd() {
    // Lowered first, so that Update cannot begin the end a second time during the throw.
    IsThrowTimer = false;
    Hints::Cancel(kMusicBoxHint, _tutorial);
    _minigamePerson->AddAnim({"4_BoxThrow", "4_Idle"}, true);
    Invoke(&MusicBoxGameroom::KickAway, kKickSeconds);
}

void MusicBoxGameroom::KickAway() {
    _music.Stop();
    ParticlesSystem::instance->StartParticle(ParticleName::Kick, "Kick");
    // The punch is set for 5 seconds, but Finish comes after 1 and kills it; the move, at 0.75, is
    // over by then.
    Tween::PunchRotation(transform(), kKickSpin, kSpinSeconds, kSpinVibrato, kSpinElasticity);
    Tween::MoveLocal(transform(), kKickedTo, kKickMoveSeconds);
    _animSharmanka->timeScale = 1;
    _animSharmanka->SetClip("Idle", true);
    _animSharmanka->SetToSetupPose();
    Invoke(&MusicBoxGameroom::Finish, kFlightSeconds);
}

void MusicBoxGameroom::Finish() {
    // Only the box's own tweens and the hints: the coin counter and the buttons keep theirs.
    Tween::KillOn(transform());
    Hints::CancelAll();
    object().SetActive(false);
    ReportFinished(GameWin);
}

}  // namespace nursery::gameroom
