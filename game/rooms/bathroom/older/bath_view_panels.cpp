// What the older bathroom does with the panels' buttons, and when an activity of the scene is over.

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/older/bath_view.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

/// The towel's button leads to the diaper table after this long, in both modes.
constexpr float kTowelSeconds = 1;

}  // namespace

// The left panel.

void BathView::OnBtnLeftPanelClick(const std::string& btn) {
    if (typeGame == TypeGame::Pettoro && btn != buttons::kTowel) return;
    if (IsCampaign()) {
        CampaignLeftClick(btn);
    } else {
        FreePlayLeftClick(btn);
    }
}

void BathView::CampaignLeftClick(const std::string& btn) {
    UnlockLeft();
    if (btn != CurentBtn) {
        WrongButton();
        return;
    }
    if (btn == buttons::kGames) {
        OpenGamesForStep();
    } else if (btn == buttons::kTowel) {
        GoToTowel();
    } else {
        Left().ChooseButton(btn);
        HideCloud();
        // The shower's own clips keep the baby as it is.
        if (btn != buttons::kShower) _selectedBaby->AddAnim("6_Idle");
        OnActivityChosen.Raise(btn);
    }
    // The next step unlocks them.
    LockLeft();
}

void BathView::OpenGamesForStep() {
    if (choseGame) {
        Left().OffChooseAll();
        return;
    }
    Left().ChooseButton(buttons::kGames);
    if (next == "Duck") MyUtils::PlaySound("tg-115");
    if (next == "Pistol") MyUtils::PlaySound("tg-79");
    ShowList(true, kGames);
}

void BathView::FreePlayLeftClick(const std::string& btn) {
    if (btn == buttons::kTowel) {
        GoToTowel();
        return;
    }
    if (btn == buttons::kGames) {
        RandomGameA.StartMiniGame(buttons::kGames, Bind(this, &BathView::OpenGames));
        return;
    }
    const auto begin = [this, btn] {
        _selectedBaby->AddAnim("6_Idle");
        OnActivityChosen.Raise(btn);
    };
    RandomGameA.StartMiniGame(btn, Bind(this, begin));
}

void BathView::GoToTowel() {
    Left().ChooseButton(buttons::kTowel);
    Progress::game().preScene = Scenes::BathsRoom;
    MyUtils::StartTimer(kTowelSeconds, Bind(this, [] { MyUtils::NextScene(Scenes::Diapers); }));
}

void BathView::OpenGames() {
    if (IsLeftPressed()) oneGame = false;
    BrowseList(kGames);
    if (!IsLeftPressed() && choseGame == "Duck") CloseRightPanel();
}

// The right panel.

void BathView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kToys) ChooseToy(name);
    if (type == kGames && typeGame != TypeGame::Pettoro) ChooseGame(name);
}

void BathView::ChooseGame(const std::string& name) {
    if (IsCampaign() && name != next) {
        Sulk();
        return;
    }
    if (name == "Duck") {
        ChooseDuck();
    } else if (name == "Pistol") {
        ChoosePistol();
    }
}

void BathView::ChooseDuck() {
    if (!IsCampaign()) {
        RandomGameA.StartMiniGame("", Bind(this, &BathView::OfferToys));
        return;
    }
    AudioController::PlaySound("tg-116", StreamGroup::VOICE);
    ShowList(true, kToys);
    LockLeft();
}

void BathView::OfferToys() {
    if (!IsLeftPressed()) {
        CloseRightPanel();
        return;
    }
    choseGame = "Duck";
    ShowList(true, kToys);
    RandomGameA.EndGameAction = Bind(this, [this] {
        ShowList(false, kToys);
        CloseRightPanel();
    });
}

void BathView::ChoosePistol() {
    if (IsCampaign()) HideCloud();
    _selectedBaby->AddAnim("6_Idle");
    choseGame = "Pistol";
    ShowList(false, kGames);
    if (IsCampaign()) Left().BlockButton(buttons::kGames);
    OnActivityChosen.Raise("Pistol");
}

void BathView::CloseRightPanel() {
    if (IsCampaign() && !choseGame) {
        Left().OffChooseAll();
        UnlockLeft();
        return;
    }
    if (choseGame == "Pistol") {
        Left().OffChooseAll();
        ShowCloud("Pistol");
        choseGame.reset();
        return;
    }
    if (choseGame != "Duck") return;
    PutToysAway();
    choseGame.reset();
    Left().OffChooseAll();
}

void BathView::PutToysAway() {
    const Action goOn = Bind(this, [this] { ActivityDone(kListSlideSeconds); });
    if (IsCampaign() && !oneGame) {
        // Nothing has been played yet: the step asks again.
        UnlockLeft();
        ShowCloud(next);
    } else if (!nameAnim.empty()) {
        ThrowToy();
        AfterThrow(goOn);
    } else {
        goOn();
    }
}

void BathView::OnClosePanelNoChoseItem() {
    if (IsCampaign()) {
        // The left button that opened the list has locked them all, and only the next step would let them go.
        Left().OffChooseAll();
        UnlockLeft();
        ShowCloud(next);
        return;
    }
    DropFreeChoice();
}

// The washing, which the scene plays.

void BathView::EndActivity() {
    // In free play the washing had nothing to cut short any more.
    RandomGameA.EndGameAction = nullptr;
    ActivityDone(kListSlideSeconds);
}

void BathView::EndPistolGame() {
    if (IsCampaign()) {
        Left().OffChooseAll();
        LockLeft();
        NextStepGame();
        return;
    }
    // Free play took the pistol out of the list of games, which it must now close, or every later button would wait
    // behind that list for good.
    EndActivity();
}

}  // namespace nursery::bathroom
