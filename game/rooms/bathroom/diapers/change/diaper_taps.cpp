// How the controller answers taps on the diaper.

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/hint_ids.h"
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/rooms/bathroom/diapers/visit.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

// An open part lies under the baby, and a closed one on it.
constexpr int kOpenOrder = -1;
constexpr int kClosedFrontOrder = 50;
// One above the front, so that a closed tab is drawn over the front's edge.
constexpr int kClosedTabOrder = 51;

// Seconds from a tap until the part is edge-on, and changes its order unseen.
constexpr float kTabOpens = 0.22f;
constexpr float kTabCloses = 0.5f;
constexpr float kFrontOpens = 0.2f;
constexpr float kFrontCloses = 0.65f;

constexpr float kDirtShows = 0.4f;
// Longer than the slowest change of order, 0.65, so that a part already lies in its new place when
// the fold's time is up.
constexpr float kFoldSeconds = 0.78f;

void ScatterFlowers() {
    ParticlesSystem::instance->StartParticle(ParticleName::Flowers, "Flowers", {}, /*successSound=*/true);
}

}  // namespace

// The buttons and the static step event are shared by the controllers of all the babies, so a
// controller listens only while it is enabled. Otherwise one tap would fold the diaper once for
// each baby.
void MolloControllerDiapers::OnEnable() {
    BtnRight->onClick += Bind(this, &MolloControllerDiapers::OnBtnRightClick);
    BtnLeft->onClick += Bind(this, &MolloControllerDiapers::OnBtnLeftClick);
    BtnCentre->onClick += Bind(this, &MolloControllerDiapers::OnBtnCentreClick);
    BtnDiapers->onClick += Bind(this, &MolloControllerDiapers::OnBtnDiapersClick);
    OnShowStepTutorial() += Bind(this, &MolloControllerDiapers::NextStep);
}

// The references are tested first because the buttons or the rig may be gone by the time the
// controller is disabled.
void MolloControllerDiapers::OnDisable() {
    if (BtnRight) BtnRight->onClick -= Bind(this, &MolloControllerDiapers::OnBtnRightClick);
    if (BtnLeft) BtnLeft->onClick -= Bind(this, &MolloControllerDiapers::OnBtnLeftClick);
    if (BtnCentre) BtnCentre->onClick -= Bind(this, &MolloControllerDiapers::OnBtnCentreClick);
    if (BtnDiapers) BtnDiapers->onClick -= Bind(this, &MolloControllerDiapers::OnBtnDiapersClick);
    if (animMollo) animMollo->OnClipEvent -= Bind(this, &MolloControllerDiapers::State_Event);
    OnShowStepTutorial() -= Bind(this, &MolloControllerDiapers::NextStep);
}

// The clips are named for the pose that they leave: "SideClose" opens a tab.
void MolloControllerDiapers::TapTab(const Tab& tab) {
    // The hint and the button go away whatever the step is. The tab folds only if the step and its
    // `isOpen` agree: a closed tab in an opening step, or an open one in a closing step.
    OffTutorialClick();
    tab.button.SetActive(false);
    if (IsOpeningTabs() && !tab.isOpen) {
        tab.isOpen = true;
        OffButton();
        Fold(tab.rig, {"SideClose"}, kOpenOrder, kTabOpens);
    } else if (IsClosingTabs() && tab.isOpen) {
        tab.isOpen = false;
        Fold(tab.rig, {"SideOpen", "SideCloseIdle"}, kClosedTabOrder, kTabCloses);
    }
}

void MolloControllerDiapers::OnBtnCentreClick(const std::string&) {
    OffTutorialClick();
    if (step == kOpenFront) {
        Fold(*animDiapersCentre, {"BottomClose"}, kOpenOrder, kFrontOpens);
        // The dirt appears at 0.4 seconds, after the front has dropped under the baby at 0.2 and
        // before the fold's 0.78 are over.
        MyUtils::StartTimer(kDirtShows, Bind(this, [this] { DirtDiapers->SetActive(true); }));
    } else if (step == kThrowAway) {
        // The same call as a tap on the bin, so both ways of throwing the diaper away share one
        // path.
        Step_4();
    } else if (step == kPutOnClean) {
        animDiapersCentre->transform().SetLocalPosition(vecDiaperCurrPos);
        Fold(*animDiapersCentre, {"BottomOpen", "BottomCloseIdle"}, kClosedFrontOrder, kFrontCloses);
    }
    BtnCentre->object().SetActive(false);
    Bin->SetActive(false);
}

// Common to the front and both tabs. The clips start at once, while the sorting order waits for
// `orderDelay`; changing it straight away would make the part jump through the baby in plain view.
void MolloControllerDiapers::Fold(Skeleton& rig, const std::vector<std::string>& clips, int order, float orderDelay) {
    AudioController::PlaySound("closediaper");
    rig.SetClips(clips, /*loopLast=*/false);
    MyUtils::StartTimer(orderDelay, Bind(rig, [&rig, order] { rig.sortingOrder = order; }));
    SetTimeScale0(kFoldSeconds);
}

// Waits and then moves the controller on; no time scale is touched. The step is compared before
// NextStep() is called, so the flowers belong to the tab that has just been closed.
Routine MolloControllerDiapers::SetTimeScale(float timeDelay) {
    co_await Seconds(timeDelay);
    if (step == kCloseSecondTab) ScatterFlowers();
    NextStep();
}

// False after a bath, when the baby comes without a diaper, and false once the rig stands for the
// clean one.
bool MolloControllerDiapers::WearsOldDiaper() const {
    return !diapers::IsAfterBath() && !diapersMove->isNew;
}

void MolloControllerDiapers::Step_4() {
    if (!WearsOldDiaper()) return;
    animDiapersCentre->sortingOrder = kClosedFrontOrder;
    animDiapersCentre->SetClip("TakeOff");
    // Only the bottom rig flies, so the tabs are hidden here; ShowDiaper() brings them back with
    // the clean diaper.
    for (const auto& tab : {animDiapersLeft, animDiapersRight}) {
        tab->sortingOrder = kClosedTabOrder;
        tab->object().SetActive(false);
    }
    DirtDiapers->SetActive(false);
    OffTutorialClick();
    // Arming has to come first, because MoveToTrash() returns at once when the diaper isn't armed.
    diapersMove->CanMove();
    diapersMove->MoveToTrash();
    OffButton();
    ++step;
}

void MolloControllerDiapers::OnBtnDiapersClick(const std::string&) {
    OffTutorialClick();
    Say("tg-109");
    BtnDiapers->object().SetActive(false);
    // The clean diaper reuses the rig that flew into the bin. The flight left it there at a scale
    // of 0.6, so its size and place are restored before it is shown.
    animDiapersCentre->transform().SetLocalScale(vecDeaperCurrScale);
    animDiapersCentre->transform().SetLocalPosition(vecDiaperCurrPos);
    ShowDiaper(true);
    SetDiaperAfterTowel();
    ScatterFlowers();
    Bin->SetActive(true);
    OfferFront(diapers::kCloseFrontHint, *TutCentreDown);
}

/// Lays the clean diaper open under the baby.
void MolloControllerDiapers::SetDiaperAfterTowel() {
    const auto layOpen = [](Skeleton& rig, std::string_view pose) {
        rig.sortingOrder = kOpenOrder;
        rig.SetClip(pose, true);
        rig.SetToSetupPose();
    };
    animDiapersCentre->SetSkin("Fresh");
    layOpen(*animDiapersCentre, "BottomOpenIdle");
    for (const Tab& tab : {LeftTab(), RightTab()}) {
        layOpen(tab.rig, "SideOpenIdle");
        // TapTab() closes only a tab that counts as open, so without this the closing taps would
        // do nothing.
        tab.isOpen = true;
    }
}

void MolloControllerDiapers::ShowDiaper(bool isShown) {
    for (const auto& part : {animDiapersCentre, animDiapersLeft, animDiapersRight}) part->object().SetActive(isShown);
}

}  // namespace nursery
