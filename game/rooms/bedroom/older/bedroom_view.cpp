/*
 * Drives a visit to the older bedroom as a numbered script, one for night and one for day. `Wake`
 * settles the season and the step, `Start` dresses the room to match and calls `CampaignNextStep`,
 * and that method sends control to the campaign's script or to free play. In the campaign each
 * step locks the left panel, waits, and then asks for one thing by voice and in the cloud. The
 * next step follows when `CampaignNextStep` is called again, by an event, a timer or a finished
 * minigame.
 */
#include "game/rooms/bedroom/older/bedroom_view.h"

#include "engine/core/immortal.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/hints/hints.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr float kNightPause = 1.3f;
constexpr float kDayPause = 1.5f;
constexpr float kCradleWait = 2.165f;
constexpr float kEndingSeconds = 2.5f;
constexpr float kNextRoomSeconds = 4;
/// The last step of each route.
constexpr int kLastNightStep = 5;
// The range check in `Wake` and the final case of `StepOfDay` both rest on this, so a step added
// to the route must move it.
constexpr int kLastDayStep = 7;

}  // namespace

Event<>& BedroomView::OnCampaignNextStep() {
    return Immortal<Event<>>();
}

void BedroomView::Wake() {
    OlderRoomView::Wake();
    // `Baby` goes through `instance`, so this has to be set before `Start` dresses the baby.
    instance = this;
    GameRecord& game = Progress::game();
    if (IsCampaign()) {
        season = GameManager::instance().CampaignItem().season;
        stepCampaignGame = GameManager::instance().CurentCampaignStepOnScene;
        // A step that this route has not, as another room or a damaged record may leave, starts it again.
        const int lastStep = season == Season::Day ? kLastDayStep : kLastNightStep;
        // Step 6 is valid by day, but on a night visit, which ends at 5, it becomes 0.
        if (stepCampaignGame < 0 || stepCampaignGame > lastStep) stepCampaignGame = 0;
    } else {
        stepCampaignGame = 0;
        season = IsDayRandom ? Season::Day : Season::Night;
        // A season left in the record overrides the turn-taking for one visit: reading it also
        // clears it.
        if (game.seasonPettoro != Season::None) season = std::exchange(game.seasonPettoro, Season::None);
    }
    // The record gets the opposite season: a day visit stores night, and a night visit stores day.
    game.season = season == Season::Day ? Season::Night : Season::Day;
    if (DaySmaile) DaySmaile->SetActive(season == Season::Day);
    if (NightSmaile) NightSmaile->SetActive(season != Season::Day);
    _music.Start();
}

void BedroomView::OnEnable() {
    OlderRoomView::OnEnable();
    OnCampaignNextStep() += Bind(this, &BedroomView::CampaignNextStep);
    SwipeOdialko->OnSwipe += Bind(this, &BedroomView::OnSwipeOdialko);
    if (ButtonOffNipple) ButtonOffNipple->onClick += Bind(this, &BedroomView::OnBtnOffNipple);
}

void BedroomView::OnDisable() {
    OlderRoomView::OnDisable();
    OnCampaignNextStep() -= Bind(this, &BedroomView::CampaignNextStep);
    if (SwipeOdialko) SwipeOdialko->OnSwipe -= Bind(this, &BedroomView::OnSwipeOdialko);
    if (ButtonOffNipple) ButtonOffNipple->onClick -= Bind(this, &BedroomView::OnBtnOffNipple);
}

void BedroomView::OnDestroy() {
    // Gives the music back only if this view muted it last, so a mute set elsewhere is left alone.
    if (_hasMutedMusic) Music(false);
    _music.Stop();
}

void BedroomView::TakeNippleButton(ButtonCollider& button) {
    // Lets go of the former button first, or it would still take the pacifier back. While the view
    // is disabled the new one is only stored, and `OnEnable` subscribes to it.
    if (ButtonOffNipple) ButtonOffNipple->onClick -= Bind(this, &BedroomView::OnBtnOffNipple);
    ButtonOffNipple = button;
    if (IsEnabled()) button.onClick += Bind(this, &BedroomView::OnBtnOffNipple);
    button.object().SetActive(false);
}

void BedroomView::Start() {
    // A visit that starts at step 0 is a fresh one. This also holds for free play, where the step
    // is set to 0 in `Wake`.
    const bool isResumed = stepCampaignGame > 0;
    if (season == Season::Day) {
        SetUpDay(isResumed);
    } else {
        SetUpNight(isResumed);
    }
    Vivacity().season = season;
    Vivacity().SetDaytimeIcons(season);
    sharmanka->Initialize(Baby().Get<BaseMiniGamePerson>(), 0);
    sharmanka->SetDayTime(season);
    // The finished event passes two arguments that the view has no use for, so a small adapter
    // drops them.
    sharmanka->OnMinigameFinished += Bind(this, [this](BaseMiniGame&, bool) { SharmankaPlayed(); });
    // Comes last, since the first step relies on the light, the blankets, the gauge and the music
    // box being set up.
    CampaignNextStep();
}

void BedroomView::SetUpNight(bool isResumed) const {
    // A fresh night starts with an empty gauge and a fresh day with a full one; a resumed visit
    // takes its level from the record.
    Vivacity().IndicatorVivacityPlus->fillAmount = isResumed ? Progress::game().IndicatorVivacity : 0;
    LightSwitch->OnLight(isResumed);
    if (isResumed) {
        for (const auto& blanket : odijalkos) blanket->SetActive(false);
        Baby().NextTypeAnim(Progress::game().MolloStanBedRoom);
        return;
    }
    // The baby sleeps under the blanket that was chosen at bedtime.
    ShowBlanket(IndexOrDefault(Progress::game().Bedcover, odijalkos.size()));
    // Matched by `EndSlumber` when the child reaches the blanket step. A resumed night returns
    // above and does not start it.
    StartSlumber();
    animMollo->SetClip("1_Sleep", true);
}

void BedroomView::SetUpDay(bool isResumed) const {
    LightSwitch->OnLight(true);
    for (const auto& blanket : odijalkos) blanket->SetActive(false);
    Vivacity().IndicatorVivacityPlus->fillAmount = isResumed ? Progress::game().IndicatorVivacity : 1;
    if (!isResumed) Baby().SetStartDayAnim();
}

void BedroomView::CampaignNextStep() {
    if (season == Season::None) return;
    if (!IsCampaign()) {
        if (season == Season::Night) {
            RandomNextStep();
        } else {
            RandomNexDay();
        }
    } else if (season == Season::Night) {
        NextNight();
    } else {
        NextDay();
    }
}

void BedroomView::NextNight() {
    AllowStepAfter(test ? kTestStepPause : kNightPause, &BedroomView::StepOfNight);
}

void BedroomView::NextDay() {
    AllowStepAfter(test ? kTestStepPause : kDayPause, &BedroomView::StepOfDay);
}

// Locks the left panel at once, but takes the step only when the timer fires, so
// `stepCampaignGame` is read at that moment and not when the wait begins.
void BedroomView::AllowStepAfter(float seconds, void (BedroomView::*step)(int)) {
    LockLeft();
    Left().OffChooseAll();
    MyUtils::StartTimer(seconds, Bind(this, [this, step] { (this->*step)(TakeStep(stepCampaignGame)); }));
}

void BedroomView::AskFor(const std::string& wish, const std::string& button) {
    ShowCloud(wish);
    Left().BlockButton(button);
}

void BedroomView::PromptThenRemind(const std::string& voice, const std::string& reminder, const std::string& wish) {
    Prompt(voice, reminder);
    // The wish doubles as the button's name, so this suits only activities whose cloud picture and
    // panel button share one.
    AskFor(wish, wish);
}

void BedroomView::OfferLightSwitch() {
    ShowCloud("LightSwitch");
    LightSwitch->CanClick = true;
    DisableAllObjects();
}

void BedroomView::StepOfNight(int step) {
    switch (step) {
        case 0:
            MyUtils::PlaySound("tg-4");
            OfferLightSwitch();
            break;
        case 1: WakeUnderBlanket(); break;
        case 2: AskForPacifier(); break;
        case 3: PromptThenRemind("tg-1", "tg-52", "Mobil"); break;
        case 4: PromptThenRemind("tg-1", "tg-15", "Sharmanka"); break;
        case kLastNightStep: FinishNight(); break;
        default: break;
    }
}

void BedroomView::WakeUnderBlanket() {
    EndSlumber();
    AudioController::PlaySound({"tg-24", "tg-25"}, StreamGroup::VOICE);
    ShowCloud("Bedcover");
    SwipeOdialko->Show(true);
    if (Hints::AreOn()) Hints::Show(kBlanketHint, TutHandOdialko);
}

void BedroomView::FinishNight() {
    // A visit chosen from the menu ends here with a return to the hub, so neither the smoke nor
    // the next room is offered.
    if (Progress::game().isChooseMenuMode) {
        MyUtils::StartTimer(kEndingSeconds, Bind(this, [] { ReturnWithTask(TasksNames::TG_To_wake); }));
        return;
    }
    Baby().SetPoo();
    MyUtils::StartTimer(kEndingSeconds, Bind(this, [] {
                            AudioController::PlaySound({"tg-104", "tg-105"}, StreamGroup::VOICE);
                            Baby().Smoke->SetActive(true);
                            ShowNextRoomInCloud();
                        }));
    // Both timers start now, so the next room is offered 1.5 s after the smoke and the cloud
    // appear, not four seconds after them.
    MyUtils::StartTimer(kNextRoomSeconds, Bind(this, [] { OfferNextRoom(); }));
}

void BedroomView::StepOfDay(int step) {
    switch (step) {
        case 0: AskForPacifier(); break;
        case 1:
            Prompt("tg-26", "tg-27");
            next = "Bedcover";
            AskFor("Bedcover", "Bedcover");
            SwipeOdialko->Show(false);
            break;
        case 2:
            // The reminder and the wish wait in the callback, so they do not start together with
            // the first voice line.
            MyUtils::PlaySound("tg-1", Bind(this, [this] {
                                   MyUtils::PlaySound("tg-52");
                                   AskFor("Mobil", "Mobil");
                               }));
            break;
        case 3:
            // A breath between the mobile and the cradle.
            MyUtils::StartTimer(kCradleWait, Bind(this, &BedroomView::CampaignNextStep));
            break;
        case 4: OfferCradle(); break;
        case 5: PromptThenRemind("tg-1", "tg-15", "Sharmanka"); break;
        case 6:
            AudioController::PlaySound({"tg-74", "tg-73"}, StreamGroup::VOICE);
            OfferLightSwitch();
            break;
        case kLastDayStep: MyUtils::StartTimer(kEndingSeconds, Bind(this, &BedroomView::StartNextDay)); break;
        default: break;
    }
}

void BedroomView::OfferCradle() {
    // The cradle is explained once for good, and only named after that.
    if (std::exchange(Progress::tutorial().IsCradleSound, true)) {
        MyUtils::PlaySound("tg-93");
    } else {
        AudioController::PlaySound({"tg-93", "tg-94"}, StreamGroup::VOICE);
    }
    ShowCloud("Bed");
    SwipeOdialko->Show(false);
    cradle->Show(true);
}

void BedroomView::StartNextDay() {
    // A scene change already under way wins; without this check the campaign would be reset in the
    // middle of it.
    if (SceneLoader::IsLoadingLevel()) return;
    Progress::game().isActiveAllgame = true;
    EndSlumber();
    // Must come before the scene loads again, because `Wake` reads the campaign's step and season
    // as the new visit begins.
    GameManager::instance().ResetCampaign();
    MyUtils::NextScene(Scenes::Bedroom);
}

void BedroomView::Music(bool stop) {
    // Remembered so that `OnDestroy` can undo a mute that is still on when the room goes away.
    _hasMutedMusic = stop;
    AudioController::MuteStreams(StreamGroup::MUSIC, stop);
}

void BedroomView::DisableAllObjects() const {
    sharmanka->object().SetActive(false);
    mobil->Hide();
}

void BedroomView::NextDiapers() const {
    NextScene(Scenes::Diapers);
}

void BedroomView::NextScene(Scenes scene) const {
    // A second request during a load is dropped, not kept for later.
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(scene);
}

}  // namespace nursery::bedroom
