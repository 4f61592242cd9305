// The pacifier of the older bedroom: chosen from its list, sucked while the gauge moves, spat out or taken back.

#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

/// The gauge moves this far while the baby sucks, in percent: it wakes at night, and calms by day.
constexpr float kSuckSeconds = 8;
constexpr float kDayPacifierPercent = 20;
constexpr float kNightPacifierPercent = 30;
/// After the mosquito's bite the pacifier soothes the wince away.
constexpr float kCureSeconds = 6;
constexpr float kAfterBiteSeconds = 7;
constexpr float kAfterBitePercent = 10;
/// Free play goes on when the pacifier has fallen out.
constexpr float kAfterPacifierSeconds = 2;
constexpr float kThrowSeconds = 1.635f;
/// The pause before the cloud asks for the pacifier again.
constexpr float kPromptAgainSeconds = 1.5f;
constexpr float kTakeBackSeconds = 1.1f;
constexpr float kTakenSeconds = 1.25f;
constexpr float kTakenPlaySeconds = 1.5f;
constexpr float kAfterMosquitoSeconds = 1;

}  // namespace

void BedroomView::ChooseNipple(const std::string& name) {
    const std::string skin = MolloControllerBedroom::kNippleSkin + name;
    if (std::exchange(isNippleAfterMosquito, false)) {
        SootheBite(skin);
    } else {
        StartSucking(skin);
    }
}

void BedroomView::SootheBite(const std::string& skin) {
    Right().ShowRightPanel(false);
    Cloud::ShowCloud().Raise(false, "Nipple");
    LockLeft();
    Baby().SetAnims(Clips{"1_Niple2", "1_Niple", "1_NipleThrowSlow"}, skin);
    Baby().HideWince(kCureSeconds);
    Vivacity().Init(kAfterBiteSeconds, kAfterBitePercent, true, Bind(this, [this] {
                        Baby().NextTypeAnim(MolloStan::AfterMobilDay);
                        CampaignNextStep();
                    }));
}

void BedroomView::StartSucking(const std::string& skin) {
    RandomGameA.EndGameAction = Bind(this, &BedroomView::EndNippleGame);
    btnSpitOutNipple->object().SetActive(true);
    Baby().SetSkin(skin);
    animMollo->SetClip("1_Niple2");
    animMollo->QueueClip("1_Niple", true);
    if (Cloud::instance->IsShow()) HideCloud();
    // A pacifier given again goes on with the gauge where the last one left it.
    if (Vivacity().indicatorStep == IndicatorPanel::IndicatorStep::None) {
        const float percent = season == Season::Day ? kDayPacifierPercent : kNightPacifierPercent;
        Vivacity().Init(kSuckSeconds, percent, true, Bind(this, &BedroomView::EndNippleGame));
    } else {
        Vivacity().Move(true);
    }
    Right().ShowRightPanel(false);
}

void BedroomView::NipleThrow() {
    Vivacity().Move(false);
    Baby().SetAnims("1_NipleThrow", false);
    btnSpitOutNipple->object().SetActive(false);
    Left().OffChooseAll();
    MyUtils::StartTimer(kPromptAgainSeconds, Bind(this, &BedroomView::AskForPacifier));
}

void BedroomView::OnBtnOffNipple(const std::string&) {
    btnSpitOutNipple->object().SetActive(false);
    if (IsCampaign()) {
        Vivacity().Move(false);
        Baby().SetAnims("1_NipleTake", false);
        Left().OffChooseAll();
        MyUtils::StartTimer(kTakeBackSeconds, Bind(this, [this] { AskFor("Nipple", "Nipple"); }));
        return;
    }
    Vivacity().StopIndicator();
    SetMolloAnimInRandomGame({"1_NipleTake"});
    MyUtils::StartTimer(kTakenSeconds, Bind(this, [this] { animMollo->SetToSetupPose(); }));
    RandomGameA.EndMiniGame(kTakenPlaySeconds);
}

void BedroomView::EndNippleGame() {
    btnSpitOutNipple->object().SetActive(false);
    if (!IsCampaign()) {
        RandomGameA.EndGameAction = nullptr;
        Vivacity().StopIndicator();
        SetMolloAnimInRandomGame({"1_NipleThrowSlow"});
        RandomGameA.EndMiniGame(kAfterPacifierSeconds);
        return;
    }
    if (season == Season::Night) {
        Baby().SetAnimAfterNiple();
    } else {
        animMollo->SetClip("1_NipleThrowSlow");
        MyUtils::StartTimer(kThrowSeconds, Bind(this, [] { Baby().NextTypeAnim(MolloStan::AfterNippleDay); }));
    }
    Left().OffChooseAll();
    CampaignNextStep();
}

void BedroomView::AskForPacifier() {
    MyUtils::PlaySound("tg-5");
    AskFor("Nipple", "Nipple");
}

void BedroomView::ShowNippleBtn() {
    MyUtils::StartTimer(kAfterMosquitoSeconds, Bind(this, [this] {
                            isNippleAfterMosquito = true;
                            AskFor("Nipple", "Nipple");
                        }));
}

}  // namespace nursery::bedroom
