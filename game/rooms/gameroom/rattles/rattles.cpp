/*
 * Leads the baby through a turn with the rattle. Two voice lines come first, each delaying the
 * next step until it ends, and then the panel opens. The first pick starts the game, and taps on
 * this object play shakes until one too many ends it with the throw. Flags guard the steps against
 * being taken twice in a turn, and ClearTurn resets them at the start of the next.
 */
#include "game/rooms/gameroom/rattles/rattles.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/campaign/free_play.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

constexpr float kShareOfTap = 0.2f;
constexpr float kFlyDelay = 0.7f;
constexpr float kThrowSeconds = 1.9f;
constexpr int kPlainShakes = 2;

}  // namespace

void Rattles::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _rattlePlayer = miniGamePerson.Get<RattleMinigamePerson>();
    _collider2D = Get<Collider2D>();
    transform().SetPosition(_rattlePlayer->RattlePosition().Position());
    // What depends on the baby is renewed above at each call. Below runs once: a second
    // subscription would handle every pick twice.
    if (std::exchange(_isPanelFilled, true)) return;
    _itemSelectionPanel->Initialize(true);
    _itemSelectionPanel->AddProductByList(_rattlePlayer->RattleSkins());
    _itemSelectionPanel->OnProductSelected += Bind(this, &Rattles::SelectRattleSkinHandler);
}

void Rattles::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    // Before the delayed call, since a `_isShowAsked` left from the last turn would make
    // ShowMinigame give up.
    ClearTurn();
    Invoke(&Rattles::ShowMinigame, AudioController::PlayVoice("tg-11").TimeLeft());
}

void Rattles::ClearTurn() {
    _isGameShown = _isFirstTap = _isShowAsked = _isEnding = false;
}

void Rattles::ShowMinigame() {
    // AcceptShow is asked first, so a refused call leaves `_isShowAsked` unset and a later one can
    // still open the panel.
    if (!AcceptShow() || std::exchange(_isShowAsked, true)) return;
    Invoke(&Rattles::OpenPanel, AudioController::PlayVoice("tg-13").TimeLeft());
}

void Rattles::OpenPanel() {
    OnMinigameShown.Raise(*this);
    _collider2D->SetEnabled(true);
    _itemSelectionPanel->Show();
    SetButtonSelectedState(true);
    if (Hints::AreOn()) Hints::Show(kRattlePanelHint, _selectionTutorial);
}

// Only the first pick of a turn starts the game. Until the first tap hides the panel the child may
// pick again, which changes the rattle and leaves the game running.
void Rattles::SelectRattleSkinHandler(int skinIndex) {
    Hints::Cancel(kRattlePanelHint, _selectionTutorial);
    _rattlePlayer->SetRattleSkin(skinIndex);
    if (!std::exchange(_isGameShown, true)) StartMinigameAction();
    ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl", {}, true);
    // A baby already showing interest is left to it, so quick picks don't queue the clip again.
    if (_minigamePerson->NameCurrentAnim() != "4_BeanbagInterested")
        _minigamePerson->AddAnim({"4_BeanbagInterested", "4_BeanbagIdle"}, true);
}

void Rattles::StartMinigameAction() {
    AudioController::PlayVoice("tg-12");
    GameRoomController::ShowGauge();
    if (Hints::AreOn()) TutorialRattles->SetActive(true);
    curentClick = 0;
    isClick = true;
    GameWin = false;
    object().SetActive(true);
}

// With `needClick` at 4, taps 1 and 2 give plain shakes, 3 and 4 laughing ones, and tap 5 makes 5
// > 4 and throws. `isClick` is closed at once, so taps during a shake don't count.
void Rattles::OnPointerDown(const PointerEvent&) {
    if (!isClick || !_isGameShown) return;
    isClick = false;
    if (++curentClick > needClick) {
        GameWin = true;
        GameRoomController::HideGauge();
        EndGame();
        return;
    }
    GameRoomController::FillGauge(kShareOfTap);
    if (!std::exchange(_isFirstTap, true)) _itemSelectionPanel->Hide();
    Hints::Cancel(kRattleHint, TutorialRattles);
    if (curentClick <= kPlainShakes) {
        PlayShake({{"4_Beanbag", "4_BeanbagIdle"}, 2, "tg-59"});
    } else {
        PlayShake({{"4_BeanbagLaugh", "4_BeanbagIdle"}, 2.45f, "tg-58"});
    }
}

void Rattles::PlayShake(const Shake& shake) {
    _minigamePerson->AddAnim(shake.clips, true);
    // The praise is copied, because the callers pass a temporary that is gone when the delay ends.
    Invoke([this, praise = shake.praise] { AcceptTapsAgain(praise); }, shake.seconds);
}

void Rattles::AcceptTapsAgain(const std::string& praise) {
    // EndGame may have come during the shake; going on would bring back the hint and the taps in
    // the middle of the throw.
    if (_isEnding) return;
    OfferTapHint();
    if (!IsFreePlay()) AudioController::PlayVoice(praise);
    isClick = true;
}

void Rattles::OfferTapHint() const {
    if (Hints::AreOn()) Hints::Show(kRattleHint, TutorialRattles);
}

void Rattles::EndGame() {
    if (std::exchange(_isEnding, true)) return;
    Hints::Cancel(kRattleHint, TutorialRattles);
    _collider2D->SetEnabled(false);
    _minigamePerson->AddAnim({"4_BeanbagThrow", "4_Idle"}, true);
    _itemSelectionPanel->Hide();
    Invoke([] { AudioController::PlaySound("rattleFly"); }, kFlyDelay);
    Invoke(
        [this] {
            object().SetActive(false);
            ReportFinished(GameWin);
        },
        kThrowSeconds);
}

}  // namespace nursery::gameroom
