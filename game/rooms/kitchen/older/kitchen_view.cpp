#include "game/rooms/kitchen/older/kitchen_view.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/needs/task.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kStepPause = 2;
constexpr float kTestStepPause = 0.2f;
constexpr float kGreeting = 1;
constexpr int kFramesBeforeFirstStep = 3;
constexpr int kBottleStep = static_cast<int>(Task::KitchenBottle);
constexpr float kDrinkingSeconds = 4.333f;
constexpr float kDirtSeconds = 5.72f;
constexpr float kWholeBottle = 50;
constexpr float kThirdOfTheMeal = 33.33333f;
constexpr float kDrinkEffectDelay = 0.45f;
constexpr float kDummySeconds = 8;
constexpr float kIndicatorOvershoot = 1.01f;
constexpr float kKnocks[]{0.1f, 0.3f, 0.6f, 0.9f};

constexpr char kBib[] = "Bib";
constexpr char kBibs[] = "1";
constexpr const char* kCookies = RightPanel::kCookies;

enum class RowKind { Bib, Prompt, Mosquito, Finish };

struct Row {
    RowKind kind;
    const char* voice = nullptr;
    const char* reminder = nullptr;
    /// Of the left panel, and of the cloud.
    const char* button = nullptr;
};

struct Run {
    std::vector<Row> rows;
    TasksNames task;
    std::vector<std::string> finishVoices;
};

const Run& RunOf(bool isBottleRun) {
    static const Run kBottleRun{{{RowKind::Bib},
                                 {RowKind::Prompt, "tg-17", "tg-18", "Bottle"},
                                 {RowKind::Mosquito},
                                 {RowKind::Prompt, "tg-83", "tg-84", kCookies},
                                 {RowKind::Finish}},
                                TasksNames::TG_Feed_a_bottle,
                                {"tg-1", "tg-60"}};
    static const Run kPorridgeRun{{{RowKind::Bib},
                                   {RowKind::Prompt, "tg-43", "tg-44", "Porridge"},
                                   {RowKind::Prompt, "tg-66", "tg-67", "Blender"},
                                   {RowKind::Mosquito},
                                   {RowKind::Prompt, "tg-83", "tg-84", kCookies},
                                   {RowKind::Finish}},
                                  TasksNames::TG_Feed_with_pap,
                                  {"tg-114", "tg-115"}};
    return isBottleRun ? kBottleRun : kPorridgeRun;
}

/// The left buttons that open the food constructor, with its kinds.
const std::map<std::string, std::string>& CookingOf() {
    static const std::map<std::string, std::string> kCooking{
        {"Bottle", Constructor::kBottle}, {"Porridge", Constructor::kPlate}, {"Blender", Constructor::kBlender}};
    return kCooking;
}

}  // namespace

void KitchenView::Wake() {
    OlderRoomView::Wake();
    instance = this;
    StepGame = IsCampaign() ? GameManager::instance().CurentCampaignStepOnScene : 0;
    // A visit left halfway through the cookies must not count them in the next one.
    CookiesMoving::Count = 0;
    if (test) StepGame = 1;
}

void KitchenView::OnEnable() {
    OlderRoomView::OnEnable();
    Shake::OnEndShake() += Bind(this, &KitchenView::ShakeEnd);
    Cloud::OnCloudShow() += Bind(this, &KitchenView::ChowCloud);
    Constructor::OnConstructorConfirm() += Bind(this, &KitchenView::ConstructorConfirm);
    btnNipple->OnClick += Bind(this, &KitchenView::onBtnNippleClick);
}

void KitchenView::OnDisable() {
    OlderRoomView::OnDisable();
    Shake::OnEndShake() -= Bind(this, &KitchenView::ShakeEnd);
    Cloud::OnCloudShow() -= Bind(this, &KitchenView::ChowCloud);
    Constructor::OnConstructorConfirm() -= Bind(this, &KitchenView::ConstructorConfirm);
    btnNipple->OnClick -= Bind(this, &KitchenView::onBtnNippleClick);
}

Routine KitchenView::Begin() {
    if (IsCampaign()) {
        firstGame = GameManager::instance().CampaignItem().step == kBottleStep;
        if (!firstGame) MyUtils::SetMolloClothes();
    }
    // A step that this run does not have, left by another room or a bad record, would leave nothing to do.
    if (StepGame < 0 || StepGame >= std::ssize(RunOf(firstGame).rows)) StepGame = 0;
    for (int frame = 0; frame < kFramesBeforeFirstStep; ++frame) co_await NextFrame();
    GameRecord& game = Progress::game();
    if (StepGame != 0) {
        IndicatorSatiety->SetValue(game.IndicatorSatiety);
    } else {
        IndicatorSatiety->SetValue(0);
        game.IndicatorSatiety = 0;
    }
    // A saved name that is no bib puts on the first.
    if (StepGame > 0) Baby().SetSkin(kBib + std::to_string(game.BibIndex() + 1));
    NextStepGame();
    co_await Seconds(kGreeting);
    Baby().AddAnim({"3_Happy", "3_Idle"});
}

void KitchenView::NextStepCampaign() {
    LockLeft();
    Left().OffChooseAll();
    MyUtils::StartTimer(test ? kTestStepPause : kStepPause, Bind(this, &KitchenView::StepBody));
}

void KitchenView::StepBody() {
    UnlockLeft();
    IsAndry = true;
    timeCurrent = 0;
    if (IsNapkinDue()) {
        MyUtils::PlaySound("tg-78");
        StartNapkin();
        return;
    }
    // A drink that was not this row's own has been wiped off: the row goes on where it was.
    if (std::exchange(_isRepeatDrink, false)) {
        if (_mosquitoRowEnd != StepGame) RepeatRow(StepGame - 1);
        return;
    }
    // Only the insect ends its row, however the child fills the time.
    if (_mosquitoRowEnd == StepGame) {
        IsAndry = false;
        return;
    }
    RunRow(TakeStep(StepGame));
}

bool KitchenView::IsNapkinDue() const {
    // A cooking given up leaves the napkin due with nothing to wipe, which would leave the child stuck.
    return IsSalfetka && Baby().gam->object().IsActiveSelf();
}

void KitchenView::StartNapkin() {
    IsAndry = false;
    LockLeft();
    ShowCloud("Napkin");
    SalfetkaMove::instanse->StartWork();
    IsSalfetka = false;
}

void KitchenView::RandomNextStep() {
    if (IsNapkinDue()) {
        StartNapkin();
        return;
    }
    OfferEveryActivity();
}

void KitchenView::RunRow(int row) {
    const Run& run = RunOf(firstGame);
    if (row < 0 || row >= std::ssize(run.rows)) return;
    const Row& step = run.rows[static_cast<std::size_t>(row)];
    switch (step.kind) {
        case RowKind::Bib: BibVoices(); return;
        case RowKind::Prompt:
            Prompt(step.voice, step.reminder);
            RepeatRow(row);
            return;
        case RowKind::Mosquito:
            IsAndry = false;
            _mosquitoRowEnd = StepGame;
            moskito->StartMosquito();
            return;
        case RowKind::Finish: FinishVisit(run.task, run.finishVoices); return;
    }
}

void KitchenView::RepeatRow(int row) {
    const Row& step = RunOf(firstGame).rows.at(static_cast<std::size_t>(row));
    if (step.kind != RowKind::Prompt) return;
    next = step.button;
    ShowCloud(next);
}

void KitchenView::BibVoices() {
    lastSound = "tg-7";
    t = AudioController::PlaySound(lastSound, StreamGroup::VOICE).TimeLeft();
    ShowCloud(kBib);
    next = kBib;
    MyUtils::StartTimer(t, Bind(this, [this] {
                            if (!IsLeftPressed()) {
                                lastSound = "tg-8";
                                AudioController::PlaySound(lastSound, StreamGroup::VOICE);
                                return;
                            }
                            lastSound = "tg-9";
                            const float left = AudioController::PlaySound(lastSound, StreamGroup::VOICE).TimeLeft();
                            MyUtils::StartTimer(left, Bind(this, [this] { lastSound.clear(); }));
                        }));
}

bool KitchenView::IsRowOf(const std::string& button) const {
    const auto& rows = RunOf(firstGame).rows;
    const int row = StepGame - 1;
    if (row < 0 || row >= std::ssize(rows)) return false;
    const Row& step = rows[static_cast<std::size_t>(row)];
    return step.kind == RowKind::Prompt && step.button == button;
}

void KitchenView::MosquitoGone() {
    if (_mosquitoRowEnd != StepGame) return;
    _mosquitoRowEnd = -1;
    NextStepGame();
}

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
    button.Get<CookiesMoving>().BtnCookiesClick();
}

void KitchenView::CloseRightPanel() {
    if (IsFreePlay()) RandomGameA.EndMiniGame(0);
    if (next == kBib) {
        Left().OffChooseAll();
        NextStepGame();
    } else if (next == kCookies) {
        Left().OffChooseAll();
        if (!IsCampaign()) return;
        if (CookiesMoving::Count < CookiesMoving::kCookiesPerStep) {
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

void KitchenView::ConstructorConfirm(const std::string& name, const std::string& skin) {
    for (const auto& shaker : shakeObjects) {
        if (shaker->object().name() != name) continue;
        shaker->object().SetActive(true);
        shaker->SetSkin(skin);
    }
}

void KitchenView::ShakeEnd(const std::string& name) {
    ShowParticle("Bottle");
    const bool isBottle = name == Constructor::kBottle;
    if (!isBottle && name != Constructor::kBlender) return;
    if (IsCampaign()) _isRepeatDrink = !IsRowOf(isBottle ? "Bottle" : "Blender");
    if (!IsFreePlay()) AudioController::PlaySound("tg-58", StreamGroup::VOICE);
    LockLeft();
    Baby().AddAnim({"3_BottleDirt", "3_LikeDirt", "3_Idle"});
    SetIndicator(kDrinkingSeconds, isBottle && firstGame ? kWholeBottle : kThirdOfTheMeal);
    Baby().StartRoutine(Baby().ShowGam1(kDirtSeconds));
}

void KitchenView::ShowParticle(const std::string& name) {
    const Ref<SceneObject> effect = Random::Index(2) == 1 ? Flowers : StarsTwinkl;
    if (name == "Bottle") {
        effect->transform().SetPosition(PointBotle->Position());
        Invoke([effect] { effect->SetActive(true); }, kDrinkEffectDelay);
    } else if (name == "Plate") {
        effect->transform().SetPosition(PointPlate->Position());
        effect->SetActive(true);
    }
}

Routine KitchenView::MoveIndicator(float time, float persent) {
    const float start = IndicatorSatiety->Value();
    for (float progress = 0; progress <= kIndicatorOvershoot; progress += Time::Delta() / time) {
        IndicatorSatiety->SetValue(start + progress * persent * 0.01f);
        co_await NextFrame();
    }
    Progress::game().IndicatorSatiety = IndicatorSatiety->Value();
}

void KitchenView::Update() {
    if (!IsAndry) return;
    timeCurrent += Time::Delta();
    if (timeCurrent < timeAnry) return;
    timeCurrent = 0;
    Baby().AddAnim({"3_Angry", "3_Idle"});
    for (const float knock : kKnocks) Invoke([] { AudioController::PlaySound("knockstable"); }, knock);
}

void KitchenView::ChowCloud(bool isShown, const std::string& name) {
    if (isShown && name != "napkin") Baby().AddAnim({"3_Check", "3_Idle"});
}

void KitchenView::onBtnNippleClick() {
    btnNipple->object().SetActive(false);
    Baby().AddAnim({"3_NipleFall", "3_Niple"});
    MyUtils::StartTimer(kDummySeconds, Bind(this, [this] {
                            Baby().AddAnim({"3_NipleThrow", "3_Idle"});
                            MosquitoGone();
                        }));
}

}  // namespace nursery::kitchen
