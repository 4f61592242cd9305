/*
 * Runs a turn of the gift box, from the spoken prompt to the kick that removes it. `ShowMinigame`
 * starts `StartMinigame`, which resets the turn's flags and has `FillGifts` make inactive gifts
 * while the box wiggles. A tap leads through `OpenBox` to `LaunchGifts` and starts the timer. The
 * last reported pop or the end of the timer calls `EndGame`, which closes at once if `_gifts` is
 * empty and goes through `Poof` otherwise. `NextStepEndGame`, `Kick` and `Finish` then follow on
 * delays, and `Finish` reports the result.
 */
#include "game/rooms/gameroom/gift_box/box_gameroom.h"

#include <algorithm>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_person.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/toy_anchors.h"
#include "game/state/campaign/free_play.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

/// The hand that points at the closed box.
constexpr int kClosedBoxHint = 42;
constexpr float kWiggleEvery = 3;
constexpr float kLidOpenSeconds = 0.56f;
// Counted from the tap, not from the launch: the lid takes 0.56 of these seconds, which leaves
// about 6.44 for popping.
constexpr float kPlaySeconds = 7;
constexpr float kLeastSpeed = 0.61f;
constexpr float kMostSpeed = 0.7f;
constexpr float kMostBend = 10.5f;
constexpr float kPoofEvery = 0.1f;
/// How long the box waits for a gift that never reports its pop.
constexpr float kLastReportSeconds = 2;
constexpr float kKickSeconds = 2.2f;
constexpr float kKickPunch = 50;
// Longer than the second between `Kick` and `Finish`, so the swing is cut short and can leave the
// box tilted.
constexpr float kKickSwingSeconds = 5;
constexpr int kKickVibrato = 5;
constexpr float kKickElasticity = 0.5f;
constexpr Vec3 kKickedAway{18.15f, 3.75f, 0};
constexpr float kKickFlightSeconds = 0.75f;
constexpr float kGoneSeconds = 1;

struct GiftKinds {
    Quv::Utility::RandomList<GameRoomGiftType> kinds{std::vector{GameRoomGiftType::Balloons, GameRoomGiftType::Bubbles,
                                                                 GameRoomGiftType::Butterflies,
                                                                 GameRoomGiftType::Dragons, GameRoomGiftType::Hearts}};
};

// Indexed by the value of `GameRoomGiftType`, so both must keep the same order.
constexpr std::string_view kGiftTypeNames[] = {"Balloons", "Bubbles", "Butterflies", "Dragons", "Hearts"};

}  // namespace

Quv::Utility::RandomList<GameRoomGiftType>& BoxGameroom::_randomizedGifts = Immortal<GiftKinds>().kinds;

// The scene's target points must be set before this runs, since both random lists are built from
// them here.
void BoxGameroom::Wake() {
    _boxAnimator = Get<Skeleton>();
    _boxAnimator->OnClipEvent += Bind(this, &BoxGameroom::BoxEvent);
    _randomizedFinalPoints = RandomList<Ref<Transform>>(_finalTargetPoints);
    _randomizedIntermidiatePoints = RandomList<Ref<Transform>>(_intermidiateTargetPoints);
}

void BoxGameroom::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    MoveToAnchor(transform(), miniGamePerson, &GiftsBoxRecieverPerson::GiftBoxPosition);
    // Read after the move to the anchor, so that later turns bring the box back beside the baby.
    _homePosition = transform().LocalPosition();
}

void BoxGameroom::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    ClearTurn();
    DelayedCallHandler::Invoke(Bind(this, &BoxGameroom::Prompted), AudioController::PlayVoice("tg-29").TimeLeft());
}

void BoxGameroom::Prompted() {
    ShowMinigame();
    if (EnabledState && !_isBoxOpened) AudioController::PlayVoice("tg-30");
}

void BoxGameroom::ShowMinigame() {
    // `AcceptShow` is asked first, so a refused call leaves the flag alone and a later call can
    // still show the box.
    if (!AcceptShow() || std::exchange(_isMinigameShown, true)) return;
    OnMinigameShown.Raise(*this);
    // It was kicked away at the end of an earlier turn.
    transform().SetLocalPosition(_homePosition);
    object().SetActive(true);
    _minigamePerson->AddAnim("4_Idle", /*overrideCurrentSequence=*/true, /*loop=*/true);
    StartRoutine(StartMinigame());
}

Routine BoxGameroom::StartMinigame() {
    co_await NextFrame();
    if (Hints::AreOn()) Hints::Show(kClosedBoxHint, _selectionTutorial);
    GameRoomTutorials::Hide("BtnTopBox");
    StartRoutine(FillGifts());
    // Undoes the tilt left by the last turn's kick.
    transform().SetLocalRotation(0);
    _isBoxOpened = false;
    _isClosing = false;
    // A turn counts as won until `EndGame` finds a gift that was not popped.
    _gameWin = true;
    _boxAnimator->SetClip("BoxCloseIdle", /*loop=*/true);
    _waitForOpeningRoutine.Stop();
    _waitForOpeningRoutine = StartRoutine(WaitForOpening());
    _minigamePerson->AddAnim({"4_BoxInterested", "4_Idle"}, true);
}

Routine BoxGameroom::FillGifts() {
    _currentGiftsType = _randomizedGifts.Get();
    // No more gifts than final points: 6 gifts with 4 points become 4, and the lowered count stays
    // for later turns.
    _giftsCount = std::min(_giftsCount, static_cast<int>(_finalTargetPoints.size()));
    _gifts.clear();
    const GiftData& data = TemplateOf(_currentGiftsType);
    _briefingSpeech = data.BriefingSpeech();
    for (int i = 0; i < _giftsCount; ++i) {
        SceneObject& gift = Instantiate("Gift" + std::to_string(i), data.GiftTemplate(), _giftsContainer);
        auto& flyable = gift.Get<FlyableSmashedObject>();
        flyable.OnFlyableSmashed += Bind(this, &BoxGameroom::FlyableSmashHandler);
        _gifts.emplace_back(flyable);
        // One copy a frame spreads the work, so six gifts take six frames.
        co_await NextFrame();
    }
}

// Falls back to the first entry when the kind is not in the list, so the scene must supply at
// least one.
const BoxGameroom::GiftData& BoxGameroom::TemplateOf(GameRoomGiftType type) const {
    const auto found = std::ranges::find(_availableGiftsTemplates, type, &GiftData::GiftType);
    if (found != _availableGiftsTemplates.end()) return *found;
    Log::Error("There is no available gift data with type {}. The first available data was selected.",
               kGiftTypeNames[static_cast<int>(type)]);
    return _availableGiftsTemplates.front();
}

Routine BoxGameroom::WaitForOpening() {
    while (!_isBoxOpened) {
        co_await Seconds(kWiggleEvery);
        // Wiggles only from the closed loop, so that another clip is not cut off; otherwise it
        // waits three more seconds.
        if (_boxAnimator->CurrentClip() != "BoxCloseIdle") continue;
        _boxAnimator->SetClip("BoxCheck");
        _boxAnimator->QueueClip("BoxCloseIdle", /*loop=*/true);
    }
}

void BoxGameroom::BoxEvent(const TrackEntry&, const std::string& name) {
    if (name == "BoxDownStopAnim") _boxAnimator->QueueClip("BoxCloseIdle", /*loop=*/true);
}

void BoxGameroom::OpenBox() {
    // The order matters: a tap before the box is shown returns without marking it as opened.
    if (!_isMinigameShown || std::exchange(_isBoxOpened, true)) return;
    AudioController::PlaySound("OpenBox");
    _waitForOpeningRoutine.Stop();
    _boxAnimator->SetClip("BoxOpen");
    _boxAnimator->QueueClip("BoxOpenIdle", /*loop=*/true);
    Invoke([this] { StartRoutine(LaunchGifts()); }, kLidOpenSeconds);
    StartRoutine(EndInTime());
}

Routine BoxGameroom::EndInTime() {
    co_await Seconds(kPlaySeconds);
    EndGame();
}

Routine BoxGameroom::LaunchGifts() {
    Hints::Cancel(kClosedBoxHint, _selectionTutorial);
    const std::string wow = Random::Pick(std::vector<std::string>{"tg-31", "tg-32", "tg-33"});
    if (!IsFreePlay()) {
        AudioController::Play({wow, _briefingSpeech, "tg-35"}).Group(StreamGroup::VOICE).Start();
    }
    // A copy, because a pop during the waits below erases from `_gifts` and would break the loop
    // over it.
    const std::vector<Ref<FlyableSmashedObject>> gifts = _gifts;
    for (const Ref<FlyableSmashedObject>& gift : gifts) {
        if (!gift) continue;
        gift->transform().SetLocalPosition(Vec3(0));
        // Place, speed and targets come before activation, because `OnEnable` starts the flight
        // that uses them.
        gift->SetupSpeed(Random::Range(kLeastSpeed, kMostSpeed), Random::Range(-kMostBend, kMostBend),
                         _randomizedFinalPoints.Get()->Position(), _randomizedIntermidiatePoints.Get()->Position());
        gift->object().SetActive(true);
        co_await NextFrame();
    }
}

// Gifts not yet launched are in `_gifts` too, so early pops cannot end the turn. A gift that flew
// away also stays there, and then the timer has to end the turn.
void BoxGameroom::FlyableSmashHandler(FlyableSmashedObject& gift) {
    std::erase(_gifts, Ref<FlyableSmashedObject>(gift));
    if (!_gifts.empty()) return;
    // Stops the timer, or a `Poof` still under way. A timer left running could close the next
    // turn, since `StartMinigame` clears `_isClosing`.
    StopAllRoutines();
    EndGame();
}

void BoxGameroom::EndGame() {
    if (_isClosing) return;
    // Popped in time, even if a pop is still on its way.
    const bool isAllPopped = std::ranges::all_of(_gifts, [](const auto& gift) { return !gift || gift->IsSmashed(); });
    if (_gifts.empty()) return NextStepEndGame();
    // A gift that flew away unpopped also loses the turn: with 5 of 6 popped and one gone, the
    // result is a loss.
    if (!isAllPopped) _gameWin = false;
    StartRoutine(Poof());
}

// Pops what is left, one each tenth of a second, so six gifts take 0.6 seconds. Gifts already off
// the screen are included, as their reports are needed to empty `_gifts`. The last report normally
// stops this routine before the closing wait is over.
Routine BoxGameroom::Poof() {
    const std::vector<Ref<FlyableSmashedObject>> left = _gifts;
    for (const Ref<FlyableSmashedObject>& gift : left) {
        if (!gift || gift->IsSmashed()) continue;
        co_await Seconds(kPoofEvery);
        // Checked again because the gift may have gone during the wait. If the child popped it
        // meanwhile, `Smash` does nothing.
        if (gift) gift->Smash();
    }
    co_await Seconds(kLastReportSeconds);
    NextStepEndGame();
}

void BoxGameroom::NextStepEndGame() {
    // Both the last report and the end of `Poof` can arrive here; only the first one closes the
    // turn.
    if (std::exchange(_isClosing, true)) return;
    // After a loss the closing clip and its sound are left out, and the closed loop comes next.
    if (_gameWin) {
        AudioController::PlaySound("CloseBox");
        _boxAnimator->QueueClip("BoxClose");
    }
    _boxAnimator->QueueClip("BoxCloseIdle", /*loop=*/true);
    _minigamePerson->AddAnim({"4_BoxThrow", "4_Idle"}, true);
    DelayedCallHandler::Invoke(Bind(this, &BoxGameroom::Kick), kKickSeconds);
}

void BoxGameroom::Kick() {
    if (ParticlesSystem::instance) ParticlesSystem::instance->StartParticle(ParticleName::Kick, "Kick");
    Tween::PunchRotation(transform(), kKickPunch, kKickSwingSeconds, kKickVibrato, kKickElasticity);
    Tween::MoveLocal(transform(), kKickedAway, kKickFlightSeconds);
    // The flight takes 0.75 seconds, so the box has arrived before `Finish` switches it off.
    DelayedCallHandler::Invoke(Bind(this, &BoxGameroom::Finish), kGoneSeconds);
}

void BoxGameroom::Finish() {
    // Only the box's own tweens and the hints: the coin counter and the buttons go on moving.
    Tween::KillOn(object());
    Hints::CancelAll();
    object().SetActive(false);
    // Reported last, once the box is off and its tweens and hints are cleared.
    ReportFinished(_gameWin);
}

}  // namespace nursery::gameroom
