// What the older bedroom does with the panels' buttons: the pacifier, the blankets, the mobile and the music box.

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

/// How long free play takes to put a blanket away.
constexpr float kBlanketOffSeconds = 0.5f;

/// The pacifier is in the baby's mouth, and the gauge follows it.
bool IsPacifierGameOn() {
    const auto step = Vivacity().indicatorStep;
    return step != IndicatorPanel::IndicatorStep::None && step != IndicatorPanel::IndicatorStep::Stop;
}

}  // namespace

// The left panel.

void BedroomView::OnBtnLeftPanelClick(const std::string& btn) {
    if (btn == "Nipple") {
        if (IsCampaign()) {
            CampaignNipple();
        } else {
            RandomGameA.StartMiniGame(btn, Bind(this, &BedroomView::NippleClick));
        }
    } else if (btn == "Bedcover") {
        if (IsCampaign()) {
            CampaignBedcover();
        } else {
            FreeBedcover();
        }
    } else if (btn == "Mobil") {
        mobilConstructor->Show();
    } else if (btn == "Sharmanka") {
        if (IsCampaign()) {
            HideCloud();
            StartSharmanka();
        } else {
            RandomGameA.StartMiniGame(btn, Bind(this, &BedroomView::StartSharmanka));
        }
    }
}

void BedroomView::CampaignNipple() {
    // A second press takes the pacifier back out.
    if (IsPacifierGameOn()) {
        NipleThrow();
        return;
    }
    if (!Right().IsOpen) {
        if (!std::exchange(Progress::tutorial().IsNipleSound, true)) {
            AudioController::PlaySound({"tg-6", "tg-5"}, StreamGroup::VOICE);
        } else if (!AudioController::IsSoundPlaying("tg-6")) {
            MyUtils::PlaySound("tg-6");
        }
    }
    ShowList(!Right().IsOpen, kPacifiers);
}

void BedroomView::CampaignBedcover() {
    MyUtils::PlaySound("tg-28");
    Left().BlockButton("Bedcover");
    ShowList(true, kBlankets);
    if (!std::exchange(Progress::tutorial().IsTutorialOdialkoPanel, true)) TutHandOdialkoPanel->SetActive(true);
}

void BedroomView::FreeBedcover() {
    if (!IsBlanketOn()) {
        RandomGameA.StartMiniGame("Bedcover", Bind(this, [this] { BrowseList(kBlankets); }));
        return;
    }
    // The same button takes the blanket off again.
    AddVivacityStep();
    RandomGameA.EndMiniGame(kBlanketOffSeconds);
    SetMolloAnimInRandomGame({"1_Yawn"});
    for (const auto& blanket : odijalkos) blanket->SetActive(false);
}

void BedroomView::StartSharmanka() {
    // Once a turn: a second press would start it over and leave the music muted twice.
    if (sharmanka->object().IsActiveSelf()) return;
    if (IsCampaign()) LockLeft();
    RandomGameA.EndGameAction = nullptr;
    sharmanka->BeginAndShow();
}

void BedroomView::SharmankaPlayed() {
    ActivityDone(kListSlideSeconds);
}

void BedroomView::CloseMobilConstructor(const std::string& NameTopAnim, const std::string& NameTopSkin,
                                        const std::string& NameBottomSkin1, const std::string& NameBottomSkin2,
                                        const std::string& NameBottomSkin3, const std::string& NameBottomSkin4) {
    if (Cloud::instance->IsShow()) HideCloud();
    if (IsCampaign()) LockLeft();
    mobil->Show(NameTopAnim, NameTopSkin, NameBottomSkin1, NameBottomSkin2, NameBottomSkin3, NameBottomSkin4);
}

// The right panel.

void BedroomView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kPacifiers) ChooseNipple(name);
    if (type == kBlanketList) ChooseBlanket(name);
}

void BedroomView::CloseRightPanel() {
    if (!IsCampaign()) {
        DropFreeChoice();
    } else if (next == kBlankets) {
        Baby().NextTypeAnim(MolloStan::AfterBedkover);
        CampaignNextStep();
    } else {
        Left().OffChooseAll();
    }
}

void BedroomView::OnClosePanelNoChoseItem() {
    if (next != kBlankets) Left().OffChooseAll();
    if (!IsCampaign()) DropFreeChoice();
}

}  // namespace nursery::bedroom
