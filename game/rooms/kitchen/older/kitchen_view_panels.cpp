// What the older kitchen does with the panels' buttons.

#include <map>

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/kitchen_script.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

/// The left buttons that open the food constructor, with its kinds.
const std::map<std::string, std::string>& CookingOf() {
    static const std::map<std::string, std::string> kCooking{
        {"Bottle", Constructor::kBottle}, {"Porridge", Constructor::kPlate}, {"Blender", Constructor::kBlender}};
    return kCooking;
}

}  // namespace

// The left panel.

void KitchenView::OnBtnLeftPanelClick(const std::string& btn) {
    if (typeGame == TypeGame::Pettoro) {
        IsAndry = false;
        return;
    }
    if (IsCampaign() && btn != next) {
        SayWrongChoice(StreamGroup::FX);
        Baby().AddAnim({"3_DontLike", "3_Idle"});
        return;
    }
    IsAndry = false;
    if (IsCampaign()) {
        CampaignLeftClick(btn);
    } else {
        FreePlayLeftClick(btn);
    }
}

void KitchenView::CampaignLeftClick(const std::string& btn) {
    if (btn == kBib) {
        OpenBib();
    } else if (btn == kCookies) {
        if (Right().IsOpen) {
            CloseList();
        } else {
            ShowList(true, kCookies);
        }
    } else if (CookingOf().contains(btn) && !IsCooking()) {
        Constructor::instanse->ShowConstructorOfType(CookingOf().at(btn));
        // A drink dirties the face, which the napkin wipes before the next step.
        if (btn != "Porridge") IsSalfetka = true;
    }
}

bool KitchenView::IsCooking() {
    // A second cooking over the first would close the table on it, and a second plate would end the row again.
    return Constructor::instanse->Content->IsActiveSelf() || PlateManager::instance->Plate->IsActiveSelf();
}

void KitchenView::OpenBib() {
    if (Right().IsOpen) {
        Left().ChooseButton(kBib, false);
        CloseList();
        return;
    }
    // Unless the bib's own voices have said so already.
    const bool isBibSpoken = AudioController::IsSoundPlaying("tg-9") || lastSound == "tg-9" || lastSound == "tg-7";
    if (!isBibSpoken) MyUtils::PlaySound("tg-9");
    ShowList(true, kBibs);
    Left().ChooseButton(kBib);
}

void KitchenView::CloseList() {
    // As its tick does: a list closed by its button after a choice would otherwise leave the row waiting for a tick
    // that the child has no reason to look for, with the cloud gone.
    Right().OnBtnCloseRightPanelClick();
}

void KitchenView::FreePlayLeftClick(const std::string& btn) {
    if (btn == kBib) {
        RandomGameA.StartMiniGame(btn, Bind(this, &KitchenView::BibClick));
    } else if (btn == kCookies) {
        RandomGameA.StartMiniGame(btn, Bind(this, &KitchenView::СookiesClick));
    } else if (CookingOf().contains(btn)) {
        const std::string type = CookingOf().at(btn);
        RandomGameA.StartMiniGame(btn, Bind(this, [type] { Constructor::instanse->ShowConstructorOfType(type); }));
    }
}

void KitchenView::BibClick() {
    BrowseList(kBibs);
}

void KitchenView::СookiesClick() {
    BrowseList(kCookies);
}

// The right panel.

void KitchenView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type != kBibs) return;
    Progress::game().BibName = name;
    ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl");
    if (!std::exchange(Progress::tutorial().IsBibSound, true)) MyUtils::PlaySound("tg-10");
    Baby().SetSkin(kBib + name);
    Cloud::ShowCloud().Raise(false, kBibs);
    if (Baby().nameCurrentAnim() != "3_Happy") Baby().AddAnim({"3_Happy", "3_Idle"});
}

void KitchenView::CookieChosen(SceneObject& button) {
    // A cookie that answers its own tap has sent itself already.
    if (auto* cookie = button.Find<CookiesMoving>()) cookie->BtnCookiesClick();
}

void KitchenView::CloseRightPanel() {
    if (IsFreePlay()) RandomGameA.EndMiniGame(0);
    if (next == kBib) {
        Left().OffChooseAll();
        NextStepGame();
    } else if (next == kCookies) {
        Left().OffChooseAll();
        if (!IsCampaign()) return;
        // The cookies' row ends when the last of them has been eaten, by whichever buttons; until then the cloud asks
        // for more.
        if (СookiesMove::EatenInStep() < CookiesMoving::kCookiesPerStep) {
            ShowCloud(kCookies);
        } else {
            LockLeft();
        }
    }
}

void KitchenView::OnClosePanelNoChoseItem() {
    if (IsFreePlay()) RandomGameA.EndMiniGame(0);
    Left().OffChooseAll();
}

}  // namespace nursery::kitchen
