/*
 * Runs the water pistol's turn, from the offer in the panel to the last burst. `TakeOut` opens the
 * shooting, after the right pick or when called directly, and the first tap starts the countdown
 * in `Update`. When that runs out, the bubbles still flying are burst one after another and the
 * step is reported as finished. Taps shoot only while `click` is set, and time runs only while
 * `startWait` is.
 */
#include "game/rooms/bathroom/pistol/pistol.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/bathroom_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

constexpr Vec3 kContainerPlace{30, 30, 30};
constexpr Vec3 kTowardViewer{0, 0, -0.5f};
constexpr float kShotVolume = 0.4f;
constexpr float kKickDegrees = -12;
constexpr float kKickSeconds = 0.3f;
constexpr int kKickSwings = 3;
constexpr int kShotOfPoppingPrompt = 5;
constexpr int kRoundsOfJoy = 6;
constexpr float kSecondsBetweenBursts = 0.04f;

}  // namespace

void Pistol::Initialize(BaseMiniGamePerson& person, int index) {
    BathMinigame::Initialize(person, index);
    SceneObject& container = object().scene().Create("BubblesContainer");
    container.transform().SetPosition(kContainerPlace);
    _bubblesPool.Initialize(container);
    // Without a panel the index stays 0 and is not used, since only the panel's event leads to
    // `CheckSelectedGame`.
    if (_bathroomGamesSelectionPanel) _gameIndex = _bathroomGamesSelectionPanel->AddProductToPanel(*this);
}

float Pistol::Prompt() {
    return AudioController::PlayVoice("tg-14").TimeLeft();
}

void Pistol::ShowMinigame() {
    if (EnabledState) BathMinigame::ShowMinigame();
}

void Pistol::Show() {
    BathsRoomTutorials::Offer("RPanelPistol");
    BathsRoomTutorials::Hide("BtnTopAll");
    OnMinigameShown.Raise(*this);
    if (BathroomController::instance) BathroomController::instance->isPistol = true;
    AudioController::PlayVoice("tg-79");
    _bathroomGamesSelectionPanel->OnProductSelected += Bind(this, &Pistol::CheckSelectedGame);
    _bathroomGamesSelectionPanel->Show();
}

void Pistol::CheckSelectedGame(int selectedGameIndex) {
    Hints::Cancel(kPistolPanelHint);
    BathsRoomTutorials::Hide("RPanelPistol");
    // With no controller in the scene, the pistol counts as awaited.
    const bool isAwaited = !BathroomController::instance || BathroomController::instance->isPistol;
    if (!isAwaited || selectedGameIndex != _gameIndex) {
        // The handler stays subscribed after a wrong pick, so the child can choose again.
        _minigamePerson->PlayFailReaction();
        BathsRoomTutorials::Offer("RPanelPistol");
        return;
    }
    // `Show` subscribes each time, so a handler left here would answer the next pick twice.
    _bathroomGamesSelectionPanel->OnProductSelected -= Bind(this, &Pistol::CheckSelectedGame);
    _bathroomGamesSelectionPanel->Hide(/*useTween=*/false);
    TakeOut();
}

void Pistol::TakeOut() {
    if (!EnabledState) OpenTurnWithoutPrompt();
    click = true;
    startWait = false;
    count = 0;
    _timeLeft = timeWait;
    object().SetActive(true);
    StartRoutine(StartMinigame());
}

Routine Pistol::StartMinigame() {
    MyUtils::PlaySound("tg-81");
    Hints::Show(kPistolHint, Tutorial);
    co_return;
}

void Pistol::OnPointerDown(const PointerEvent&) {
    if (!click) return;
    // Counted before `Encourage`, which compares the number: 1 is the first shot, 5 the one with
    // the popping prompt.
    ++count;
    Encourage();
    if (!std::exchange(startWait, true)) StartIdleAnimation();
    Shoot();
}

void Pistol::Encourage() {
    // The first shot takes the hint away and asks for it again, and the second cancels it for
    // good.
    Hints::Cancel(kPistolHint, Tutorial);
    if (count == 1) {
        MyUtils::PlaySound("tg-59");
        Hints::Show(kPistolHint, Tutorial);
    }
    if (count == kShotOfPoppingPrompt) MyUtils::PlaySound("tg-82");
}

void Pistol::Shoot() {
    AudioController::PlaySound("PistolPuz", StreamGroup::FX, kShotVolume);
    // Completing the running kick brings the picture back to rest. A new kick begun in mid-swing
    // would take the tilt for its resting place, and quick taps would turn the pistol step by
    // step.
    Tween::KillOn(toy, /*complete=*/true);
    Tween::PunchRotation(toy, kKickDegrees, kKickSeconds, kKickSwings);

    auto& bubble = dynamic_cast<BubbleBath&>(_bubblesPool.GetObjectFromPool());
    bubles.emplace_back(bubble);
    // Placed while it is still inactive, because activating it shoots it off.
    bubble.transform().SetPosition(StartPoint->Position() + kTowardViewer);
    bubble.object().SetActive(true);
}

void Pistol::StartIdleAnimation() {
    for (int round = 0; round < kRoundsOfJoy; ++round) {
        _minigamePerson->AddAnim({"6_Idle", "6_Happy", "6_Idle"}, /*overrideFirstAnimation=*/round == 0);
    }
}

void Pistol::Update() {
    if (!startWait) return;
    _timeLeft -= Time::Delta();
    if (_timeLeft > 0) return;
    // Clearing `click` also keeps new shots out of `bubles` while the routine below walks through
    // it.
    startWait = click = false;
    StartRoutine(SmashAllBubbles());
}

Routine Pistol::SmashAllBubbles() {
    for (const auto& bubble : bubles) {
        // Bubbles already back in the pool cost no wait, so ten still flying take about 0.4
        // seconds.
        if (!bubble->IsOutOfPool()) continue;
        co_await Seconds(kSecondsBetweenBursts);
        bubble->BlowBubble();
    }
    bubles.clear();
    _minigamePerson->AnimMollo().SetClip("6_Idle", true);
    ReportFinished();
    object().SetActive(false);
}

}  // namespace nursery::bathroom
