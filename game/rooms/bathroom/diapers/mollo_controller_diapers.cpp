/*
 * Runs the visit on a counter, `step`: `NextStep` raises it by one, clears the buttons and hands
 * of the step before and offers what the new step needs. `Start` chooses between the change, which
 * begins at the first tab, and the drying, which waits for the towel's last droplet and joins at
 * the clean diaper. Both paths end in `EndVisit`, which acts by the kind of game.
 */
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/core/offers/scene_offers.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/hint_ids.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"
#include "game/rooms/bathroom/diapers/visit.h"
#include "game/state/campaign/free_play.h"
#include "game/state/campaign/push_in_time.h"
#include "game/state/clouds/cloud.h"
#include "game/state/hints/hints.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"
#include "game/state/scene_kit/mollo_sound.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

using namespace diapers;

constexpr float kTowelDelay = 1;
constexpr float kWipeDelay = 1.5f;

struct Events {
    Event<> stepDone;
};

/// Shows a thing on the tray with a slow bounce.
Tween Present(SceneObject& thing) {
    thing.SetActive(true);
    return Tween::PunchScale(thing.transform(), Vec2(0.2f), /*seconds=*/2, /*vibrato=*/2, /*elasticity=*/0.2f);
}

}  // namespace

Event<>& MolloControllerDiapers::OnShowStepTutorial() {
    return Immortal<Events>().stepDone;
}

void MolloControllerDiapers::Wake() {
    instance = this;
    Input::SetMultiTouch(false);
}

void MolloControllerDiapers::Start() {
    // `IsAfterBath` reads this, so it must be written before the path is chosen below.
    Progress::game().preScene = Utils::ToEnum(SceneOffers::GetPreviousSceneName(), Scenes::None);
    Progress::game().isWinWithoutBonus = false;
    vecDiaperCurrPos = animDiapersCentre->transform().LocalPosition();
    vecDeaperCurrScale = animDiapersCentre->transform().LocalScale();
    animMollo->OnClipEvent += Bind(this, &MolloControllerDiapers::State_Event);
    tutorial = !Hints::AreOn();
    OffButton();
    if (IsAfterBath()) {
        BeginDrying();
    } else {
        StartRoutine(BeginChange());
    }
}

Routine MolloControllerDiapers::BeginChange() {
    if (!IsFreePlay()) t = float(AudioController::PlaySound("tg-106", StreamGroup::VOICE));
    // `step` stays at `kArriving` during the wait, so no tab is offered before the opening line is
    // over. In free play `t` keeps the scene's value.
    co_await Seconds(t);
    if (Progress::game().isActivePettoro) PushInTime::instance().EndEvent();
    NextStep();
}

void MolloControllerDiapers::BeginDrying() {
    // The bath keeps the baby's place at its towel, for a child who goes home during the confetti. Here the bath is
    // over: a child who goes home from the table must find the next room, whichever it is, from its start.
    Progress::game().SetLastMinigameIndexByType(Progress::game().ChosenBaby(), 0);
    ViewDiapers::instance->indicProgressMinigame->SetActive(true);
    ViewDiapers::instance->Gauge().SetValue(0);
    Say("tg-92");
    ShowDiaper(false);
    Gamno->object().SetActive(false);
    TowelS->ShowDroplet();
    MyUtils::StartTimer(kTowelDelay, Bind(this, &MolloControllerDiapers::BLickTowel));
    animMollo->SetClip("2_DiaperDirt", true);
}

void MolloControllerDiapers::BLickTowel() {
    dropletTowel->SetActive(true);
    const auto hint = [this] {
        // The bounce takes two seconds, and a quick child may have finished drying by then. `step`
        // has left `kArriving` in that case, and the towel's hint is no longer wanted.
        if (step == kArriving && Hints::AreOn()) Hints::Show(kTowelHint, TutBtnDiapers);
    };
    Present(TowelS->object()).OnComplete(Bind(this, hint));
}

void MolloControllerDiapers::NextStepTowel() {
    TowelS->object().SetActive(false);
    // `NextStep` raises this before it looks, so 6 becomes 7: the visit goes on at `kPutOnClean`
    // and the wiping is skipped.
    step = kWipe;
    NextStep();
    dropletTowel->SetActive(false);
}

void MolloControllerDiapers::NextStep() {
    ++step;
    OffButton();
    OffTutorialClick();
    switch (step) {
        case kOpenFirstTab: Say("tg-107"); return OfferTabs(kOpenFirstTabHint);
        case kOpenSecondTab: return OfferTabs(kOpenSecondTabHint);
        case kOpenFront: Say("tg-105"); return OfferFront(kOpenFrontHint, *TutCentre);
        case kThrowAway:
            Say("tg-108");
            _wishCloud->ShowCloud(wishIcon[0]);
            Bin->SetActive(true);
            return OfferFront(kThrowAwayHint, *TutCentreDown);
        case kWipe: Invoke(&MolloControllerDiapers::OnShowNext, kWipeDelay); return;
        case kPutOnClean: return OfferCleanDiaper();
        case kCloseFirstTab: Say("tg-107"); return OfferTabs(kCloseFirstTabHint);
        case kCloseSecondTab: return OfferTabs(kCloseSecondTabHint);
        case kDone: return EndVisit();
        // `kInFlight` lands here: nothing is offered while the old diaper is on its way, and the
        // next advance takes 5 to 6, the wiping. A call after `kDone` offers nothing either.
        default: return;
    }
}

/// The child may begin on either side, so only the tabs that are still to do are offered, and the first is hinted.
void MolloControllerDiapers::OfferTabs(int hint) {
    bool isHinted = false;
    for (const Tab& tab : {RightTab(), LeftTab()}) {
        // Skips a tab that is already as the step wants it. With the right tab opened first,
        // `kOpenSecondTab` leaves only the left; in the closing steps `IsOpeningTabs` is false, so
        // the closed tabs are the ones skipped.
        if (tab.isOpen == IsOpeningTabs()) continue;
        tab.button.SetActive(true);
        // `std::exchange` gives back the old value, so only the first tab offered gets a hand.
        // With both still to do, that is the right one.
        if (!std::exchange(isHinted, true)) Hint(hint, tab.isOpen ? tab.closingHand : tab.openingHand);
    }
}

void MolloControllerDiapers::OfferFront(int hint, SceneObject& hand) {
    BtnCentre->object().SetActive(true);
    Hint(hint, hand);
}

void MolloControllerDiapers::OnShowNext() {
    Say("tg-78");
    salfetkaMove->ScheduleHint();
    _wishCloud->ShowCloud(wishIcon[1]);
    ViewDiapers::instance->Gauge().SetValue(0);
    salfetkaMove->StartWork();
}

void MolloControllerDiapers::OfferCleanDiaper() {
    animMollo->SetClip("2_DiaperClean", true);
    AudioController::PlaySound("ClickPanelLeftItem");
    BLick();
    Say("tg-105");
}

void MolloControllerDiapers::BLick() {
    diapersMove->isNew = true;
    const auto hintUnlessTaken = [this] {
        // The child may take the diaper during the two-second bounce, and a hand would then point
        // at an empty place.
        if (BtnDiapers->object().IsActiveSelf()) Hint(kCleanDiaperHint, *TutBtnDiapers);
    };
    Present(BtnDiapers->object()).OnComplete(Bind(this, hintUnlessTaken));
}

// Only a campaign visit in menu mode leads home by itself. The scripted campaign and free play
// point the child onward, except that free play after the bath raises no cloud.
void MolloControllerDiapers::EndVisit() {
    const Progress::Game& game = Progress::game();
    animMollo->SetClip("2_DiaperClean", true);
    Progress::tutorial().IsDiapersTutorial = true;
    if (game.typeGame == TypeGame::Campaign && game.isChooseMenuMode) {
        CelebrateAndLeave();
    } else if (game.typeGame == TypeGame::Campaign) {
        PointToNextRoom();
        SetLikeAnim();
    } else if (IsFreePlay()) {
        if (!IsAfterBath()) Cloud::ShowCloud().Raise(true, "GameKitchen");
        SetLikeAnim();
    }
}

// The two records use different tests: the need follows the room the baby came from, the task
// follows the saved step that `ReportTask` reads. It relies on `Start` having written `preScene`.
void MolloControllerDiapers::SwitchFinishedTasks(Babyes babyes) {
    BabyNeedController::MarkServed(babyes, {IsAfterBath() ? Task::BathRoom : Task::Diapers});
    ReportTask(babyes);
}

void MolloControllerDiapers::SetLikeAnim() {
    animMollo->SetClip("2_Like", true);
}

void MolloControllerDiapers::State_Event(const TrackEntry&, const std::string& name) {
    PlaySoundEvent(name);
}

void MolloControllerDiapers::Say(std::string_view line) {
    if (!IsFreePlay()) AudioController::PlaySound(line, StreamGroup::VOICE);
}

void MolloControllerDiapers::Hint(int id, SceneObject& hand) const {
    if (!tutorial) Hints::Show(id, hand, delayTutorial);
}

void MolloControllerDiapers::OffButton() {
    // `BtnDiapers` is not among these, so a change of step does not hide the clean diaper on the
    // tray.
    for (const auto& button : {BtnCentre, BtnLeft, BtnRight}) button->object().SetActive(false);
    Bin->SetActive(false);
}

void MolloControllerDiapers::OffTutorialClick() {
    // A hint waits `delayTutorial` seconds, so one from the step before may still be pending.
    // Without this its hand could appear during the new step.
    Hints::CancelAll();
    for (const auto& hand : {TutCentre, TutCentreDown, TutLeft, TutLeftSide, TutRight, TutRightSide, TutBtnDiapers}) {
        hand->SetActive(false);
    }
}

}  // namespace nursery
